#pragma once

#include <string>
#include <vector>

namespace torvek {
class BasketballSeason;
class IBasketballPersonaEngine;
class IKelvarEngine;
class IPersonaEngine;
class IPostmanEngine;
class SportsTeam;
}  // namespace torvek

// The league's votes; the season's calendar says when each is held. Only players on a league roster stand, equals keep
// their league order, and a vote without a candidate gives and announces nothing.
namespace torvek::BasketballAwarder {

// For the best single game since the last weekly vote.
void VoteForPlayersOfWeek(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine);
void VoteForPlayerOfMonth(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine);
void VoteForAllStarPlayers(BasketballSeason& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                           IPostmanEngine& postmanEngine, const std::string& coachTeamId);

void VoteForPositionPlayersOfTheYear(BasketballSeason& season, const std::vector<std::string>& listPositionsAcronyms,
                                     const std::vector<std::string>& listPositions, IPersonaEngine& personaEngine,
                                     IPostmanEngine& postmanEngine, IKelvarEngine& kelvarEngine);
void VoteForMvpPlayers(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                       IPostmanEngine& postmanEngine);
void VoteForRookieOfYear(BasketballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                         IPostmanEngine& postmanEngine);
void VoteForDpoy(BasketballSeason& season, IBasketballPersonaEngine& personaEngine, IPostmanEngine& postmanEngine);

// The scoring, rebounding and assist titles, which are not announced.
void VoteForTripleCrowns(BasketballSeason& season);

void VoteForCoachOfTheYear(const BasketballSeason& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine);

}  // namespace torvek::BasketballAwarder
