/*
 * Ties each of six team statistics to the function that ranks the league by it, the function that
 * reads one team's figure, and the pattern that prints it.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/basketball/awards/BasketballStatsEngine.h"

namespace torvek {

// A statistic by which the screens rank the teams.
struct TeamStatistic {
    std::string_view titleKey;
    BasketballTeamList (*rank)(const BasketballSeason&);
    double (*value)(const BasketballTeam&);
    std::string_view format;
};

inline constexpr auto TEAM_STATISTICS = [] {
    using namespace BasketballStatsEngine;
    // The size is fixed by hand: a seventh row won't compile until the 6 is raised, and a missing
    // row would leave null function pointers at the end.
    return std::array<TeamStatistic, 6>{{
        {"stats_shooting", GetFieldGoalPercentageRank, GetTeamFieldGoalPercentage, "{0:0.00}"},
        {"stats_threes", Get3FieldGoalPercentageRank, GetTeam3FieldGoalPercentage, "{0:0.00}"},
        {"stats_rebounds", GetReboundsRank, GetTeamTotalRebounds, "{0}"},
        {"stats_assists", GetAssistsRank, GetTeamTotalAssists, "{0}"},
        {"stats_steals", GetStealsRank, GetTeamTotalSteals, "{0}"},
        {"stats_blocks", GetBlocksRank, GetTeamTotalBlocks, "{0}"},
    }};
}();

}  // namespace torvek
