#pragma once

#include <memory>

#include "engine/core/model/Lists.h"

namespace torvek {

// Where a team stands in its conference, for the last paragraph of a game's recap.
struct KelvarTeamStats {
    static KelvarTeamStats getKelvarTeamStatsFromTeamStats(const TeamList& listTeams,
                                                           const TeamStatsList& listTeamStats,
                                                           const SportsTeam& selectedTeam,
                                                           const SportsTeamStats& selectedTeamStats);

    int wins = 0;
    int loses = 0;
    int PlayoffsWins = 0;
    int PlayoffsLoses = 0;
    int rank = 0;  // from 1
    int gb = 0;    // whole games behind the leader
    int lead = 0;  // whole games ahead of the second
    std::shared_ptr<SportsTeam> firstRankedTeam;
};

}  // namespace torvek
