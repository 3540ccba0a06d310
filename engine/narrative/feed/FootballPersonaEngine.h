#pragma once

#include <string>

#include "engine/football/IFootballNarrative.h"
#include "engine/narrative/feed/BasePersonaEngine.h"

namespace torvek {

// Football's feed: two fans after every game of the coach's team, who talk of its offense. Nobody is interviewed and
// the fans never post unasked.
class FootballPersonaEngine final : public BasePersonaEngine, public IFootballPersonaEngine {
public:
    void generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore,
                                 const FootballTeam& homeTeam, const FootballTeam& awayTeam, bool isPlayoffs,
                                 const std::string& playerTeamId) override;
    void addFanMessage(const RefList<PersonaInterviewSample>& listMessagesFan, const PersonaData& data,
                       const RefList<SportsPlayer>& lineup, const SportsPlayer* starter, const SportsTeam& playerTeam,
                       const SportsTeam& noPlayerTeam, const std::string& gamescoreId) override;

    void addPersonaInterview(const PersonaCommentator&, const RefList<PersonaInterviewSample>&, const SportsTeam&,
                             const SportsTeam&, const std::string&) override {}
    void addArbitraryFanMessage(const TextTemplate&) override {}
};

}  // namespace torvek
