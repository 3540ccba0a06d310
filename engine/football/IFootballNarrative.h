#pragma once

#include <string>

#include "engine/core/narrative/IPersonaEngine.h"

// What only the football league asks of the feed. The base is virtual because an engine also inherits it through the
// code that all sports share. Ask for one as `GetPersonaEngine<IFootballPersonaEngine>()`.
namespace torvek {

class FootballGameScore;
class FootballTeam;

class IFootballPersonaEngine : public virtual IPersonaEngine {
public:
    // The posts that follow a game of the coach's team.
    virtual void generateMessagesForGame(const IStringProvider& stringProvider, const FootballGameScore& gameScore,
                                         const FootballTeam& homeTeam, const FootballTeam& awayTeam, bool isPlayoffs,
                                         const std::string& playerTeamId) = 0;
};

}  // namespace torvek
