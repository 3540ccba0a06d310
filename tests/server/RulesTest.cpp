#include <limits>

#include <gtest/gtest.h>

#include "server/Rules.h"

namespace torvek {
namespace {

using Rules::Energy;
using Rules::MINUTE;

constexpr Rules::Millis MONDAY = 1'767'571'200'000;  // 2026-01-05 00:00 UTC

TEST(EnergyRule, ComesBackOneUnitAPeriodUpToTheMaximum) {
    const EnergyRule hourly{5, 60};
    const Rules::Millis t0 = MONDAY;

    struct Case {
        Energy stored;
        Rules::Millis later;
        Energy expected;
    };
    const Case cases[] = {
        {{2, t0}, 59 * MINUTE, {2, t0}},                      // not yet a whole period
        {{2, t0}, 60 * MINUTE, {3, t0 + 60 * MINUTE}},        // one unit, the next period starts from its end
        {{2, t0}, 150 * MINUTE, {4, t0 + 120 * MINUTE}},      // the half period already run is kept
        {{2, t0}, 10 * 60 * MINUTE, {5, t0 + 600 * MINUTE}},  // full: it waits from now
        {{5, t0}, 90 * MINUTE, {5, t0 + 90 * MINUTE}},
        {{0, t0}, -MINUTE, {0, t0}},  // a clock set back gives nothing and takes nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::Regain(hourly, c.stored, t0 + c.later), c.expected) << c.later / MINUTE << " minutes";
    }
}

TEST(EnergyRule, SpendingAFullEnergyStartsItsRefillThen) {
    const EnergyRule hourly{5, 60};
    auto energy = Rules::Spend(hourly, {5, MONDAY - 1000 * MINUTE}, MONDAY);
    ASSERT_TRUE(energy);
    EXPECT_EQ(*energy, (Energy{4, MONDAY}));
    EXPECT_EQ(Rules::Regain(hourly, *energy, MONDAY + 59 * MINUTE).value, 4);
    EXPECT_EQ(Rules::Regain(hourly, *energy, MONDAY + 60 * MINUTE).value, 5);

    EXPECT_FALSE(Rules::Spend(hourly, {0, MONDAY}, MONDAY + 59 * MINUTE));
    EXPECT_TRUE(Rules::Spend(hourly, {0, MONDAY}, MONDAY + 60 * MINUTE));
}

TEST(Elo, MovesByTheFactorAgainstTheExpectation) {
    EXPECT_EQ(Rules::NextElo(1200, 1200, true, 32), 1216);
    EXPECT_EQ(Rules::NextElo(1200, 1200, false, 32), 1184);
    // A win that was expected earns little; an upset earns much.
    EXPECT_EQ(Rules::NextElo(1600, 1200, true, 32), 1603);
    EXPECT_EQ(Rules::NextElo(1200, 1600, true, 32), 1229);
    EXPECT_EQ(Rules::NextElo(1200, 1600, false, 32), 1197);
    // At the top of the scale a win keeps the rating there rather than wrapping it round to a negative one.
    constexpr int TOP = std::numeric_limits<int>::max();
    EXPECT_EQ(Rules::NextElo(TOP - 3, TOP - 3, true, 10000), TOP);
}

TEST(Standing, FiveLeaguesOfThreeDivisionsByRating) {
    const ServerSettings settings;  // floors 1100, 1250, 1400, 1550, 1700
    struct Case {
        int elo, league, division;
    };
    const Case cases[] = {
        {0, 0, 0},    {1099, 0, 0}, {1100, 0, 0}, {1149, 0, 0}, {1150, 0, 1}, {1200, 0, 2},
        {1249, 0, 2}, {1250, 1, 0}, {1699, 3, 2}, {1700, 4, 0}, {1800, 4, 2}, {9999, 4, 2},
    };
    for (const Case& c : cases) {
        const Rules::Standing standing = Rules::StandingOf(c.elo, settings);
        EXPECT_EQ(standing.league, c.league) << c.elo;
        EXPECT_EQ(standing.division, c.division) << c.elo;
    }
}

TEST(Ranks, ALevelForEachThresholdReached) {
    const std::vector<int> ranks{10, 30, 60};
    EXPECT_EQ(Rules::LevelOf(0, ranks), 1);
    EXPECT_EQ(Rules::LevelOf(9, ranks), 1);
    EXPECT_EQ(Rules::LevelOf(10, ranks), 2);
    EXPECT_EQ(Rules::LevelOf(59, ranks), 3);
    EXPECT_EQ(Rules::LevelOf(600, ranks), 4);
}

TEST(Weeks, TurnOnMondayAtMidnightUtc) {
    const int week = Rules::WeekOf(MONDAY);
    EXPECT_EQ(Rules::WeekOf(MONDAY - 1), week - 1);
    EXPECT_EQ(Rules::WeekOf(MONDAY + Rules::WEEK - 1), week);
    EXPECT_EQ(Rules::WeekOf(MONDAY + Rules::WEEK), week + 1);
    EXPECT_EQ(Rules::WeekStart(week), MONDAY);
    EXPECT_EQ(Rules::WeekEnd(week), MONDAY + Rules::WEEK);
    EXPECT_EQ(Rules::WeekOf(0), -1);  // 1970-01-01 was a Thursday
}

TEST(Scores, TravelAsReciprocals) {
    struct Case {
        const char* text;
        std::optional<int> score;
    };
    const Case cases[] = {
        {"0.01", 100},
        {"0.00892857142857143", 112},  // 1/112 with fifteen digits
        {"0.0102040816326531", 98},
        {"0.25", 4},
        {"1", 1},
        {"Infinity", 0},
        {"0", std::nullopt},
        {"-0.01", std::nullopt},
        {"100", std::nullopt},     // the score itself, not its reciprocal
        {"0.0001", std::nullopt},  // 10000 points
        {"NaN", std::nullopt},
        {"0,01", std::nullopt},
        {"", std::nullopt},
        {"0.01x", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::ScoreFromReciprocal(c.text), c.score) << '"' << c.text << '"';
}

}  // namespace
}  // namespace torvek
