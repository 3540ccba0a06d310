/*
 * Sets or increments the counters of a single player's game and checks what is derived from them:
 * percentage, points, shot bonuses and whether the player took part.
 */
#include <gtest/gtest.h>

#include "engine/basketball/match/BasketGameStats.h"

namespace torvek {
namespace {

TEST(BasketGameStats, AStreetGameCountsOnesAndTwos) {
    BasketGameStats stats;
    // No attempts give 0, not a division by zero.
    EXPECT_EQ(stats.GetFieldGoalPercentage(), 0);
    stats.twoPointsFGAttempts = 3;
    stats.twoPointsFGMade = 2;
    stats.threePointsFGAttempts = stats.threePointsFGMade = stats.freeThrowsMade = 1;

    // Threes count as field goals too: 3 made of 4.
    EXPECT_EQ(stats.GetFieldGoalPercentage(), 0.75f);
    EXPECT_EQ(stats.PointsMade(), 8);
    stats.IsBlacktopMode = true;
    // The same shots, now 2 * 1 + 1 * 2; the free throw adds nothing.
    EXPECT_EQ(stats.PointsMade(), 4);
}

TEST(BasketGameStats, FormFollowsStealsAndAssists) {
    BasketGameStats stats;
    stats.IncreaseSteals();
    EXPECT_EQ(stats.ShotBonus, 10);

    stats.IncreaseAssists();
    EXPECT_EQ(stats.ShotAssistBonus, 2);
    // The bonus stops at zero and never becomes a penalty.
    for (const int expected : {1, 0, 0}) {
        stats.OnShotAssistFailed();
        EXPECT_EQ(stats.ShotAssistBonus, expected);
    }
}

TEST(BasketGameStats, MissesCountAsPlayingButFoulsDoNot) {
    BasketGameStats stats;
    stats.IsStarter = true;
    stats.IncreaseFouls();
    EXPECT_FALSE(stats.HasPlayed());

    // A negative value still proves that the player took part.
    stats.GameSuccess = -1;
    EXPECT_TRUE(stats.HasPlayed());
}

}  // namespace
}  // namespace torvek
