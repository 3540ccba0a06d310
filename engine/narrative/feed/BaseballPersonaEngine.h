/*
 * Declares the engine that writes to the feed after baseball games and awards. It joins the shared
 * machinery of its base class with the baseball interface, so one object serves callers of either.
 * A finished game enters through GenerateMessagesForGame, while the award methods are handed
 * winners already chosen, together with the postman engine to use.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/baseball/IBaseballNarrative.h"
#include "engine/narrative/feed/BasePersonaEngine.h"

namespace torvek {

// Forward declarations are enough, because this header names the two classes only inside
// shared_ptr return types.
class BaseballBatter;
class BaseballPitcher;

// Baseball's feed: a crowd of fans and a few interviews after a game, awards that go to a batter and a pitcher at
// once, and the quotes of the game recaps.
class BaseballPersonaEngine final : public BasePersonaEngine, public IBaseballPersonaEngine {
public:
    using BasePersonaEngine::AddMvpMessage;

    // The caller sets the number of fan messages here, where basketball and football use a fixed
    // two.
    void GenerateMessagesForGame(const IStringProvider& stringProvider, const BaseballGameScore& gameScore,
                                 const BaseballTeam& homeTeam, const BaseballTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId, int fanMessagesCount) override;

    // Each winner comes paired with a team of its own, so batter and pitcher need not be
    // teammates.
    void AddPlayersOfTheWeekMessage(const IStringProvider& context, const TeamAndPlayer& batterOfTheWeek,
                                    const TeamAndPlayer& pitcherOfTheWeek, IPostmanEngine& postmanEngine) override;
    void AddPlayersOfTheMonthMessage(const IStringProvider& context, const TeamAndPlayer& batterOfTheMonth,
                                     const TeamAndPlayer& pitcherOfTheMonth, IPostmanEngine& postmanEngine) override;
    // This overload would hide the base's AddMvpMessage; the using declaration above keeps both
    // callable on this class.
    void AddMvpMessage(const IStringProvider& context, const TeamAndPlayer& batterMvp, const TeamAndPlayer& mvpPitcher,
                       const TeamAndPlayer* closerPitcher, IPostmanEngine& postmanEngine) override;
    void AddRookieOfTheYearMessage(const IStringProvider& context, const TeamAndPlayer& batterTuple,
                                   const TeamAndPlayer& pitcherTuple, IPostmanEngine& postmanEngine) override;
    void AddKelvarInterviewMessage(const PersonaCommentator& commentator,
                                   const std::string& wholeInterviewText) override;

    // The starter comes separately from the lineup and by pointer; basketball and football pass
    // null for it.
    void addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& data,
                       const RefList<SportsPlayer>& lineup, const SportsPlayer* starter, const SportsTeam& playerTeam,
                       const SportsTeam& noPlayerTeam, const std::string& gamescoreId) override;
    void addPersonaInterview(const PersonaCommentator& interviewer, const RefList<PersonaInterviewSample>& listSamples,
                             const SportsTeam& winnerTeam, const SportsTeam& loserTeam,
                             const std::string& gamescoreId) override;
    void addArbitraryFanMessage(const TextTemplate& message) override;

    // Null when the team has nobody in that role.
    static std::shared_ptr<BaseballBatter> getRandomBatter(const SportsTeam& team);
    static std::shared_ptr<BaseballPitcher> getStarter(const SportsTeam& team);
};

}  // namespace torvek
