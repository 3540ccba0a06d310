#pragma once

#include <memory>
#include <string>

#include "engine/baseball/roster/BaseballTeam.h"

namespace torvek {
class BaseballGameDay;
class BaseballSeason;
}  // namespace torvek

// Takes ten teams through a one-game wildcard round and three rounds of series, scheduling one day at a time. There is
// no seeding and no fixed bracket, on purpose: every round is drawn anew.
namespace torvek::BaseballPlayoffsEngine {

// Throws when a conference has fewer than two teams, or fewer than four are left for the wildcards.
void StartPlayoffs(BaseballSeason& season);
BaseballTeamList GetBestTeamsInConference(const BaseballTeamList& listSortedTeams, int conference);

// Schedules the next day, moving on to the next round or to the champion when no series is open.
void CheckIfPlayoffsDayIsNeeded(BaseballSeason& season);

// Adds an open series' next game to the day, which is made when it is null, and gives the day back.
std::shared_ptr<BaseballGameDay> CreatePlayoffsSeriesGameIfNeeded(const BaseballSeason& season,
                                                                  const std::string& firstTeamId,
                                                                  const std::string& secondTeamId, int winsRequired,
                                                                  std::shared_ptr<BaseballGameDay> gameDay);
void AddTeamForNextPlayoffsRound(BaseballSeason& season);

// Adds one game between the finalists, whatever the state of their series.
void GeneratePlayoffsFinale(BaseballSeason& season);

}  // namespace torvek::BaseballPlayoffsEngine
