/*
 * Measures the chances behind single duels on the field by repeating each one many times and
 * comparing the mean with the expected probability. The fixture holds two blank players and two
 * plays, and each test sets just the ratings or career figures that its duel reads. These settings
 * stay in place until the end of the test, so later checks build on earlier ones. The season
 * projection at the end is plain arithmetic and needs no repetition.
 */
#include <gtest/gtest.h>

#include "engine/core/util/RandomExtension.h"
#include "engine/football/match/FootballGameHelper.h"
#include "engine/football/match/RandomCurvesInstance.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace FootballGameHelper;

// The mean of many tries, which the fixed seed keeps within the tolerance.
constexpr double TOLERANCE = 0.01;
// A yes or no counts as 1 or 0, so the mean is the share of successes. At a chance of 0.5 the
// standard error over 40,000 tries is 0.0025, a quarter of the tolerance.
double Mean(auto attempt) {
    constexpr int TRIES = 40'000;
    double total = 0;
    for (int i = 0; i < TRIES; ++i) total += attempt();
    return total / TRIES;
}

struct FootballDuels : testing::Test {
    FootballDuels() { test::football::UseFootball(); }
    PlayCalls Calls(bool hasCountered, int offenseStyle = 3) const {
        return {call, answer, hasCountered, offenseStyle, 3};
    }

    FootballPlayer attacker;
    FootballPlayer defender;
    FootballGameStrategy call;
    FootballGameStrategy answer;
};

TEST_F(FootballDuels, AtTheLine) {
    attacker.offensiveLineRunningRating = 80, attacker.offensiveLinePassingRating = 50;
    defender.defensiveLineRunningRating = defender.defensiveLinePassingRating = 70;
    EXPECT_EQ(Mean([&] { return tryToPassGuard(attacker, defender, false, true); }), 0);
    EXPECT_NEAR(Mean([&] { return tryToPassGuard(attacker, defender, true, false); }), 0.3, TOLERANCE);

    // The usual tolerance of 0.01 would also accept a sack that never happens.
    EXPECT_NEAR(Mean([&] { return tryToSackQb(attacker, defender, false); }), 0.01, 0.003);
    defender.initialGames = 1, defender.careerDefenseSacks = 40;
    EXPECT_NEAR(Mean([&] { return tryToSackQb(attacker, defender, true); }), 0.25, TOLERANCE);

    attacker.playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_NEAR(Mean([&] { return tryToFumble(attacker); }), 0.76 * 0.17, TOLERANCE);
}

TEST_F(FootballDuels, ThroughTheAir) {
    attacker.careerPassingAttempts = 200, attacker.careerPassingMade = 100, attacker.careerPassingTotalYards = 2000;
    answer.malusMediumPass = 8;
    const auto completions = [&](int type, int malus, const PlayCalls& calls) {
        // The calls argument is built before this line runs, so the new type reaches the throw
        // only if PlayCalls refers to the play instead of copying it.
        call.type = type;
        return Mean([&] { return tryToMakePass(attacker, malus, calls) > 0; });
    };
    EXPECT_NEAR(completions(FootballGameStrategy::TYPE_PASSING_SHORT_PLAY, -50, Calls(false)), 0.82, TOLERANCE);
    EXPECT_NEAR(completions(FootballGameStrategy::TYPE_PASSING_MEDIUM_PLAY, 10, Calls(false, 1)), 0.52, TOLERANCE);
    call.isLongPass = true;
    EXPECT_NEAR(completions(FootballGameStrategy::TYPE_PASSING_LONG_PLAY, 0, Calls(true)), 0.06, TOLERANCE);

    attacker.careerReceivingTargets = 100, attacker.careerReceivingReceptions = 90;
    EXPECT_NEAR(Mean([&] { return tryToReceivePass(attacker, 40, true); }), 0.85, TOLERANCE);
    attacker.InjuryDays = 1;
    // A single day of injury costs 0.40 of the chance to catch.
    EXPECT_NEAR(Mean([&] { return tryToReceivePass(attacker, 40, true); }), 0.45, TOLERANCE);

    defender.initialGames = 10, defender.careerDefenseInterceptions = 30;
    EXPECT_NEAR(Mean([&] { return tryToIntercept(defender, true); }), 0.09, 0.005);
}

TEST_F(FootballDuels, OnTheGround) {
    call.runBonus = 10;  // sets a free run apart from a stopped one
    const auto stops = [&](int lineRating, bool hasCountered) {
        defender.defensiveLineRunningRating = lineRating;
        // Up to 3 yards count as a stopped run; the bonus of 10 lifts a free one above that.
        return Mean([&] { return tryToRush(attacker, defender, true, Calls(hasCountered)) <= 3; });
    };
    EXPECT_NEAR(stops(69, false), 0.19, TOLERANCE);
    // The single point from 69 to 70 crosses a threshold and adds 0.10.
    EXPECT_NEAR(stops(70, false), 0.29, TOLERANCE);
    EXPECT_NEAR(stops(99, true), 0.69, TOLERANCE);

    const auto& curve = RandomCurvesInstance::Instance().ExponentialCurveTo2;
    EXPECT_EQ(curve.Evaluate(1), 2);
    // The mean over random inputs is the area under the curve. Its values reach 2, so they scatter
    // more than a yes or no and get a wider tolerance.
    EXPECT_NEAR(Mean([&] { return curve.Evaluate(RandomExtension::NextDouble()); }), 0.85, 0.02);
}

TEST_F(FootballDuels, AtThePosts) {
    attacker.careerFgAttempts = 40, attacker.careerFgMade = 30, attacker.careerFgYards = 900;
    EXPECT_NEAR(Mean([&] { return tryToKickForFieldGoal(attacker, 54); }), 0.40, TOLERANCE);
    // From 55 yards on the kicker's record no longer helps; one yard closer he still had 0.40.
    EXPECT_EQ(Mean([&] { return tryToKickForFieldGoal(attacker, 55); }), 0);
}

TEST(FootballProjection, GoesByPointsForAndAgainst) {
    FootballTeam team;
    // No points either way must give 0 and not a division by zero.
    EXPECT_EQ(GetPythagoreanProjection(team), 0);
    team.PointsScored = 200, team.PointsAllowed = 100;
    // This agrees with an exponent of 1.83: 2 to that power is 3.555, and 3.555 / 4.555 is 0.7805.
    // A plain square would give 0.8.
    EXPECT_NEAR(GetPythagoreanProjection(team), 0.7805, 0.0001);
}

}  // namespace
}  // namespace torvek
