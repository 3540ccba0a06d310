/*
 * Gives the whole league one career batting average and checks the level that BalancePitching sets
 * for it, from 3 at .270 down to -2 at .230 and .120.
 */
#include <gtest/gtest.h>

#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

// Every batter of the league has this career average.
void SetCareerAverages(BaseballSeason& season, double average) {
    constexpr int AT_BATS = 10'000;
    for (const auto& batter : season.allListBatters()) {
        batter->initialAtBat = AT_BATS;
        batter->seasonAtBat = 0;
        // The cast cuts off the fraction, which costs at most one hit in 10,000, or .0001 of
        // average.
        batter->initialHits = static_cast<int>(average * AT_BATS);
        batter->seasonHits = 0;
    }
}

TEST(LeagueBalance, HoldsBackWhicheverSideHasTheUpperHand) {
    test::BaseballLeague league;
    const std::vector<std::pair<double, int>> levels = {{0.270, 3}, {0.260, 2},  {0.255, 1},  {0.250, 0},
                                                        {0.244, 0}, {0.240, -1}, {0.230, -2}, {0.120, -2}};
    for (const auto& [average, level] : levels) {
        SetCareerAverages(*league.season, average);
        // The same league serves all the averages, so a level must not build on the one before.
        league.season->BalancePitching();
        EXPECT_EQ(league.season->shouldBalancePitching, level) << average;
    }
}

}  // namespace
}  // namespace torvek
