#pragma once

#include <memory>
#include <string>
#include <vector>

namespace torvek {
class BasketballGameDay;
class BasketballSeason;
class BasketballTeam;
}  // namespace torvek

// Takes sixteen teams through four rounds, scheduling one day at a time. There is no seeding and no fixed bracket, on
// purpose: every round is drawn anew.
namespace torvek::BasketballPlayoffsEngine {

using Teams = std::vector<std::shared_ptr<BasketballTeam>>;

void StartPlayoffs(BasketballSeason& season);
Teams GetBestTeamsInConference(const Teams& listSortedTeams, int conference);

// The wins that decide a series of the current round. Throws outside the playoffs.
int WinsRequired(const BasketballSeason& season);

// Schedules the next day, moving on to the next round or to the champion when no series is open.
void CheckIfPlayoffsDayIsNeeded(BasketballSeason& season);

// Adds an open series' next game to the day, which is made when it is null, and gives the day back.
std::shared_ptr<BasketballGameDay> CreatePlayoffsSeriesGameIfNeeded(const BasketballSeason& season,
                                                                    const std::string& firstTeamId,
                                                                    const std::string& secondTeamId, int winsRequired,
                                                                    std::shared_ptr<BasketballGameDay> gameDay);
void AddTeamForNextPlayoffsRound(BasketballSeason& season);

// Adds one game between the finalists, whatever the state of their series.
void GeneratePlayoffsFinale(BasketballSeason& season);

}  // namespace torvek::BasketballPlayoffsEngine
