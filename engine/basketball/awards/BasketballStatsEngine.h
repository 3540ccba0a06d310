#pragma once

#include <memory>

#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {
class BasketballSeason;
}

// This season's team statistics and league leaders, read from the present rosters.
namespace torvek::BasketballStatsEngine {

// The mean of the players' percentages, on purpose: one who has not shot counts as 0.
double GetTeamFieldGoalPercentage(const BasketballTeam& team);
double GetTeam3FieldGoalPercentage(const BasketballTeam& team);

double GetTeamTotalRebounds(const BasketballTeam& team);
double GetTeamTotalAssists(const BasketballTeam& team);
double GetTeamTotalSteals(const BasketballTeam& team);
double GetTeamTotalBlocks(const BasketballTeam& team);

// Every team, the best first; equals keep their league order.
BasketballTeamList GetFieldGoalPercentageRank(const BasketballSeason& season);
BasketballTeamList Get3FieldGoalPercentageRank(const BasketballSeason& season);
BasketballTeamList GetReboundsRank(const BasketballSeason& season);
BasketballTeamList GetAssistsRank(const BasketballSeason& season);
BasketballTeamList GetStealsRank(const BasketballSeason& season);
BasketballTeamList GetBlocksRank(const BasketballSeason& season);

// Null while nobody is above 0. Points, rebounds and assists go by totals; steals and blocks are per game.
std::shared_ptr<BasketballPlayer> GetBestScorer(const BasketballSeason& season);
std::shared_ptr<BasketballPlayer> GetBest3Shooter(const BasketballSeason& season);  // however few he has taken
std::shared_ptr<BasketballPlayer> GetBestRebounder(const BasketballSeason& season);
std::shared_ptr<BasketballPlayer> GetBestAssister(const BasketballSeason& season);
std::shared_ptr<BasketballPlayer> GetBestStealer(const BasketballSeason& season);
std::shared_ptr<BasketballPlayer> GetBestBlocker(const BasketballSeason& season);

}  // namespace torvek::BasketballStatsEngine
