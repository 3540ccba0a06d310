#pragma once

#include <string>
#include <vector>

#include "engine/core/narrative/IKelvarEngine.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"

// What only the baseball league asks of the feed, the inbox and the newspaper. The bases are virtual because an engine
// also inherits them through the code that all sports share. Ask for one as `GetKelvarEngine<IBaseballKelvarEngine>()`.
namespace torvek {

class BaseballGameScore;
class BaseballSeason;
class BaseballTeam;

class IBaseballPersonaEngine : public virtual IPersonaEngine {
public:
    using IPersonaEngine::AddMvpMessage;

    // The posts that follow a game of the coach's team.
    virtual void GenerateMessagesForGame(const IStringProvider& stringProvider, const BaseballGameScore& gameScore,
                                         const BaseballTeam& homeTeam, const BaseballTeam& awayTeam, bool isPlayoffs,
                                         const std::string& playerTeamId, int fanMessagesCount) = 0;

    // An award goes to a batter and a pitcher. Each is posted and also sent to the inbox.
    virtual void AddPlayersOfTheWeekMessage(const IStringProvider& context, const TeamAndPlayer& batterOfTheWeek,
                                            const TeamAndPlayer& pitcherOfTheWeek, IPostmanEngine& postmanEngine) = 0;
    virtual void AddPlayersOfTheMonthMessage(const IStringProvider& context, const TeamAndPlayer& batterOfTheMonth,
                                             const TeamAndPlayer& pitcherOfTheMonth, IPostmanEngine& postmanEngine) = 0;
    // `closerPitcher` is null in a year without a closer.
    virtual void AddMvpMessage(const IStringProvider& context, const TeamAndPlayer& batterMvp,
                               const TeamAndPlayer& mvpPitcher, const TeamAndPlayer* closerPitcher,
                               IPostmanEngine& postmanEngine) = 0;
    virtual void AddRookieOfTheYearMessage(const IStringProvider& context, const TeamAndPlayer& batterTuple,
                                           const TeamAndPlayer& pitcherTuple, IPostmanEngine& postmanEngine) = 0;

    // Posts the first sentence of a recap's quote.
    virtual void AddKelvarInterviewMessage(const PersonaCommentator& commentator,
                                           const std::string& wholeInterviewText) = 0;
};

class IBaseballPostmanEngine : public virtual IPostmanEngine {
public:
    using IPostmanEngine::SendYearProjectionsMessage;

    // Ranks the season's teams by their projected wins.
    virtual void SendYearProjectionsMessage(const BaseballSeason& season, const std::string& coachTeamId) = 0;
    virtual void SendDefendersOfYearMessage(const std::string& articleId) = 0;
    virtual void SendMpMessage() = 0;
};

// Both give the link id of the new article.
class IBaseballKelvarEngine : public virtual IKelvarEngine {
public:
    // One side of the all-star game. Its first batter is the captain.
    struct AllStarSquad {
        std::vector<TeamAndPlayer> batters;
        std::vector<TeamAndPlayer> pitchers;
        std::string coachName;
    };

    virtual std::string CreateArticleAboutAllStarGame(const PersonaCommentator& commentator, const AllStarSquad& league,
                                                      const AllStarSquad& legends, const std::string& score,
                                                      const std::string& winner,
                                                      const std::string& legendsContestCity) = 0;
    virtual std::string CreateArticleAboutDefendersOfYear(const PersonaCommentator& commentator,
                                                          const std::vector<TeamAndPlayer>& listPlayersAndTeams) = 0;
};

}  // namespace torvek
