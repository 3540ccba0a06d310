#pragma once

#include <memory>

#include "engine/football/roster/FootballTeam.h"

namespace torvek {
class Season;
}

// This season's team statistics and league leaders, read from the present rosters. Another sport's season throws.
namespace torvek::FootballStatsEngine {

// Totals, whatever their names say.
int GetTeamAveragePassingYards(const FootballTeam& team);
int GetTeamAverageRunningYards(const FootballTeam& team);
int GetTeamTotalReceivingYards(const FootballTeam& team);
int GetTeamSumFieldGoalsMade(const FootballTeam& team);

// The mean over the players who have such a rating; 0 when nobody has.
int GetTeamAverageDLineRating(const FootballTeam& team);
int GetTeamAverageOLineRating(const FootballTeam& team);

// Every team, the best first; equals keep their league order.
FootballTeamList GetTeamAveragePassingRankings(const Season& season);
FootballTeamList GetTeamAverageRunningRankings(const Season& season);
FootballTeamList GetTeamAverageReceivingRankings(const Season& season);
FootballTeamList GetTeamFieldGoalsMadeRankings(const Season& season);
FootballTeamList GetTeamDLineRankings(const Season& season);
FootballTeamList GetTeamOLineRankings(const Season& season);
FootballTeamList GetSortedTeamsByPopularity(const Season& season);

// The first of equals; null while nobody is above 0.
std::shared_ptr<FootballPlayer> GetMostPassingYardsPlayer(const Season& season);
std::shared_ptr<FootballPlayer> GetMostRunningYardsPlayer(const Season& season);
std::shared_ptr<FootballPlayer> GetMostReceivingYardsPlayer(const Season& season);
std::shared_ptr<FootballPlayer> GetMostFieldGoalsPlayer(const Season& season);

}  // namespace torvek::FootballStatsEngine
