#pragma once

#include <memory>
#include <string>

#include "engine/football/roster/FootballTeam.h"

namespace torvek {
class FootballGameDay;
class FootballSeason;
}  // namespace torvek

// Takes the four best teams of each conference through three rounds of single games, scheduling one day at a time.
// The first round is seeded inside each conference; the later rounds are drawn anew, home field included.
namespace torvek::FootballPlayoffsEngine {

// Throws when a conference has fewer than four teams.
void StartPlayoffs(FootballSeason& season);
FootballTeamList GetBestTeamsInConference(const FootballTeamList& listSortedTeams, int conference);

// Schedules the next day, moving on to the next round or to the champion when every game of the round is decided.
void CheckIfPlayoffsDayIsNeeded(FootballSeason& season);

// Adds the pair's game to the day, which is made when it is null, unless one of them has won enough; gives the day
// back.
std::shared_ptr<FootballGameDay> CreatePlayoffsSeriesGameIfNeeded(const FootballSeason& season,
                                                                  const std::string& firstTeamId,
                                                                  const std::string& secondTeamId, int winsRequired,
                                                                  std::shared_ptr<FootballGameDay> gameDay);
void AddTeamForNextPlayoffsRound(FootballSeason& season);

// Adds one game between the finalists, whatever the state of their round. The rounds make the finale themselves.
void GeneratePlayoffsFinale(FootballSeason& season);

}  // namespace torvek::FootballPlayoffsEngine
