#pragma once

#include <string>
#include <vector>

namespace torvek {
class BaseballSeason;
class IKelvarEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
}  // namespace torvek

// The league's votes; the season's calendar says when each is held. Only players on a league roster stand, equals keep
// their league order, and a vote without a candidate gives and announces nothing. The engines must be baseball's.
namespace torvek::BaseballAwarder {

// For the best single games since the last weekly vote.
void voteForPlayersOfWeek(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                          IPostmanEngine& postmanEngine, const std::string& coachTeamId);
// For the season so far, on purpose.
void voteForPlayersOfMonth(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                           IPostmanEngine& postmanEngine);
// Picks the young squad and the veterans, and plays their game.
void voteForAllStarPlayers(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                           IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine);

// The lists are the translations' "batter_positions_acronyms" and "batter_positions".
void VoteForDefenderOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                              IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                              IPostmanEngine& postmanEngine);
void voteForPositionPlayersOfTheYear(BaseballSeason& season, const std::vector<std::string>& positionsAcronyms,
                                     const std::vector<std::string>& positions, IPersonaEngine& personaEngine,
                                     IKelvarEngine& kelvarEngine, IPostmanEngine& postmanEngine);

// Also the closer of the year and the saves title.
void voteForMvpPlayers(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                       IPostmanEngine& postmanEngine, const std::string& coachTeamId);
void voteForRookieOfYear(BaseballSeason& season, const IStringProvider& context, IPersonaEngine& personaEngine,
                         IPostmanEngine& postmanEngine);

// The three batting and three pitching titles, which are not announced.
void voteForTripleCrowns(BaseballSeason& season);

void voteForCoachOfTheYear(BaseballSeason& season, const std::string& coachTeamId, IPostmanEngine& postmanEngine);

}  // namespace torvek::BaseballAwarder
