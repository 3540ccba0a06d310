#pragma once

#include <string>

#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"

// What only the basketball league asks of the feed and the inbox. The bases are virtual because an engine also inherits
// them through the code that all sports share. Ask for one as `GetPersonaEngine<IBasketballPersonaEngine>()`.
namespace torvek {

class BasketballGameScore;
class BasketballSeason;

class IBasketballPersonaEngine : public virtual IPersonaEngine {
public:
    // The posts that follow a game of the coach's team.
    virtual void generateMessagesForGame(const IStringProvider& stringProvider, const BasketballGameScore& gameScore,
                                         const SportsTeam& homeTeam, const SportsTeam& awayTeam, bool isPlayoffs,
                                         const std::string& playerTeamId) = 0;

    virtual void AddDpoyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                const SportsTeam& team, IPostmanEngine& postmanEngine) = 0;
};

class IBasketballPostmanEngine : public virtual IPostmanEngine {
public:
    using IPostmanEngine::SendYearProjectionsMessage;

    // Ranks the season's teams by their projected wins.
    virtual void SendYearProjectionsMessage(const BasketballSeason& season, const std::string& coachTeamId) = 0;
};

}  // namespace torvek
