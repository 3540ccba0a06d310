/*
 * Builds a small league from a table of records and compares each team's computed standing with
 * the figures on its own row.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/narrative/KelvarTeamStats.h"
#include "tests/engine/core/BareTeam.h"

namespace torvek {
namespace {

TEST(KelvarTeamStats, MeasureATeamAgainstItsOwnConference) {
    const struct {
        int conference, wins, loses;
        // The leader is an index into this table. Games behind are half the sum of both gaps:
        // 27-13 against 30-10 gives (3 + 3) / 2 = 3, and 20-19 gives (10 + 9) / 2 = 9.5, kept as
        // 9.
        int rank, gb, lead, leader;
    } lines[] = {
        {0, 27, 13, 2, 3, 0, 2},
        {1, 40, 0, 1, 0, 0, 1},  // alone in its conference
        {0, 30, 10, 1, 0, 3, 2},
        {0, 20, 19, 3, 9, 0, 2},  // the half game is dropped
    };
    TeamList teams;
    TeamStatsList records;
    for (const auto& line : lines) {
        teams.push_back(std::make_shared<test::BareTeam>());
        teams.back()->conference = line.conference;
        // The record carries its team's id, which ties the two lists together.
        records.push_back(std::make_shared<SportsTeamStats>(teams.back()->id));
        records.back()->wins = line.wins;
        records.back()->loses = line.loses;
    }

    for (std::size_t i = 0; i < teams.size(); ++i) {
        const auto stats = KelvarTeamStats::getKelvarTeamStatsFromTeamStats(teams, records, *teams[i], *records[i]);
        EXPECT_EQ(std::tie(stats.rank, stats.gb, stats.lead), std::tie(lines[i].rank, lines[i].gb, lines[i].lead)) << i;
        EXPECT_EQ(stats.firstRankedTeam, teams[lines[i].leader]) << i;
    }
}

}  // namespace
}  // namespace torvek
