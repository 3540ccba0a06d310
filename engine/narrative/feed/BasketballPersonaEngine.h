#pragma once

#include <string>

#include "engine/basketball/IBasketballNarrative.h"
#include "engine/narrative/feed/BasePersonaEngine.h"

namespace torvek {

// Basketball's feed: two fans after every game, and an award for the best defender.
class BasketballPersonaEngine final : public BasePersonaEngine, public IBasketballPersonaEngine {
public:
    void generateMessagesForGame(const IStringProvider& stringProvider, const BasketballGameScore& gameScore,
                                 const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId) override;
    void AddDpoyMessage(const IStringProvider& stringProvider, const SportsPlayer& player, const SportsTeam& team,
                        IPostmanEngine& postmanEngine) override;
    void addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& data,
                       const RefList<SportsPlayer>& lineup, const SportsPlayer* starter, const SportsTeam& playerTeam,
                       const SportsTeam& noPlayerTeam, const std::string& gamescoreId) override;

    // In basketball nobody is interviewed, and the fans talk of nothing but the games.
    void addPersonaInterview(const PersonaCommentator&, const RefList<PersonaInterviewSample>&, const SportsTeam&,
                             const SportsTeam&, const std::string&) override {}
    void addArbitraryFanMessage(const TextTemplate&) override {}
};

}  // namespace torvek
