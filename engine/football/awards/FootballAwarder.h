#pragma once

#include <string>
#include <vector>

namespace torvek {
class FootballSeason;
class IKelvarEngine;
class IPersonaEngine;
class IPostmanEngine;
class SportsTeam;
}  // namespace torvek

// The league's votes; the season's calendar says when each is held. They go by the game-score points of the players
// on a league roster, equals keep their league order, and a vote without a candidate gives and announces nothing.
namespace torvek::FootballAwarder {

// For the points earned since the last weekly vote, which then join the season's. Points of 0 or less stay where
// they are.
void voteForPlayersOfWeek(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine);
// The rest go by the season's points.
void voteForPlayerOfMonth(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                          IPostmanEngine& postmanEngine);
void voteForAllStarPlayers(FootballSeason& season, IPersonaEngine& personaEngine, IKelvarEngine& kelvarEngine,
                           IPostmanEngine& postmanEngine, const std::string& coachTeamId);

// One winner for each position that somebody plays, until there are as many as `listPositions` names.
void VoteForPositionsOfTheYear(FootballSeason& season, const std::vector<std::string>& listPositionsAcronyms,
                               const std::vector<std::string>& listPositions, IPersonaEngine& personaEngine,
                               IPostmanEngine& postmanEngine, IKelvarEngine& kelvarEngine);
void voteForMvpPlayers(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                       IPostmanEngine& postmanEngine);
void voteForRookieOfYear(FootballSeason& season, IPersonaEngine& personaEngine, const std::string& coachTeamId,
                         IPostmanEngine& postmanEngine);

// A great season wins outright; short of one, a winning team counts by how far it has outdone its points.
void voteForCoachOfTheYear(const FootballSeason& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine);

}  // namespace torvek::FootballAwarder
