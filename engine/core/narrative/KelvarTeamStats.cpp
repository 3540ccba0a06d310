/*
 * Ranks a team within its own conference and measures its distance in whole games from the leader
 * or, if it leads, from the second.
 */
#include "engine/core/narrative/KelvarTeamStats.h"

#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

// Integer division drops a half game: 60-40 against 57-42 gives (60 + 42 - 57 - 40) / 2 = 5 / 2 =
// 2.
int WholeGamesBetween(const SportsTeamStats& ahead, const SportsTeamStats& behind) {
    return (ahead.wins + behind.loses - behind.wins - ahead.loses) / 2;
}

}  // namespace

KelvarTeamStats KelvarTeamStats::getKelvarTeamStatsFromTeamStats(const TeamList& listTeams,
                                                                 const TeamStatsList& listTeamStats,
                                                                 const SportsTeam& selectedTeam,
                                                                 const SportsTeamStats& selectedTeamStats) {
    // The selected team has to be in listTeams, or the conference may be empty and have no item 0
    // to take below.
    const TeamList conference =
        ListExtensions::Where(listTeams, [&](const auto& team) { return team->conference == selectedTeam.conference; });
    const StandingsCalculator<> standings(conference, listTeamStats);
    const auto recordAt = [&](int position) { return standings.getStatsByPosition(standings.getItem(position)->id); };

    KelvarTeamStats stats{.wins = selectedTeamStats.wins,
                          .loses = selectedTeamStats.loses,
                          .PlayoffsWins = selectedTeamStats.playoffsWins,
                          .PlayoffsLoses = selectedTeamStats.playoffsLoses,
                          .rank = standings.RankInConference(selectedTeam.id),
                          .firstRankedTeam = standings.getItem(0)};
    // Ranks count from 1 but positions from 0, so the second team is at position 1, which a
    // conference of one does not have; lead then stays 0.
    if (stats.rank > 1) {
        stats.gb = WholeGamesBetween(*recordAt(0), selectedTeamStats);
    } else if (conference.size() > 1) {
        stats.lead = WholeGamesBetween(selectedTeamStats, *recordAt(1));
    }
    return stats;
}

}  // namespace torvek
