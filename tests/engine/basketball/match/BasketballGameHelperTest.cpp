/*
 * Measures random game rules by repetition: a roll is wrapped in a lambda, run many times, and its
 * hit rate compared with the expected chance. Shots start from two average players, and each case
 * changes only what it is about. Steals, blocks, passes and rebounds follow the same pattern,
 * while the projection at the end is plain arithmetic. The lambdas capture by reference, so
 * changing a player or the configuration between two measurements affects the next one.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/basketball/match/BasketGameConfig.h"
#include "engine/basketball/match/BasketGameStats.h"
#include "engine/basketball/match/BasketballGameHelper.h"

namespace torvek {
namespace {

using namespace BasketballGameHelper;

// At 400,000 rolls the standard error is at most 0.0008, so this allows almost four of them. Fewer
// rolls would need a wider tolerance, or the tests would fail at random.
constexpr double TOLERANCE = 0.003;

double Frequency(const std::function<bool()>& roll) {
    constexpr int ROLLS = 400'000;
    double hits = 0;
    for (int i = 0; i < ROLLS; ++i) hits += roll();
    return hits / ROLLS;
}

// A fresh small forward who makes 45 % of his twos and 30 % of his threes, and defends neither well nor badly.
BasketballPlayer Average() {
    BasketballPlayer player;
    player.Position = BasketballPlayer::POSITION_SF;
    player.BaseFieldGoalPercentage = 0.45;
    player.Base3FieldGoalPercentage = 0.3;
    player.DefenseRating = 50;
    player.GameEnergy = 100;
    return player;
}

struct Shot {
    BasketballPlayer shooter = Average();
    BasketballPlayer defender = Average();
    bool isThree = false;
    bool isPaint = false;
    // Used for both shooter and defender. Slot 4 is below nobody's position and costs nothing.
    // Standing lower costs 0.07 a step: a center defending in slot 2 gives the shooter 0.14, and
    // one shooting from slot 3 loses 0.07.
    int slot = 4;
};

TEST(BasketballGameHelper, ShotChances) {
    // Expected chance and the change that leads to it. Factors such as 1.02 multiply the base
    // percentage, while energy, injuries and slots add or subtract: energy 20 takes 0.08 from
    // 0.45. The second row starts from 0.30 although the shot is no three, because position 3
    // shoots from there with the three-point percentage. The last three rows run into the limits
    // 0.15, 0.70 and 0.40.
    const std::pair<double, void (*)(Shot&)> cases[] = {
        {0.45, [](Shot&) {}},
        {0.30 * 1.02, [](Shot& s) { s.shooter.Position = 3; }},
        {0.45 * 1.02, [](Shot& s) { s.shooter.Position = 3, s.isPaint = true; }},
        {0.30 * 1.04, [](Shot& s) { s.shooter.Position = 0, s.isThree = true; }},
        {0.50, [](Shot& s) { s.shooter.potential = 2, s.shooter.PotentialBonus = 3; }},
        {0.36, [](Shot& s) { s.defender.DefenseRating = 100, s.defender.potential = 5; }},
        {0.37, [](Shot& s) { s.shooter.GameEnergy = 20; }},
        {0.25, [](Shot& s) { s.shooter.InjuryDays = 1; }},
        {0.65, [](Shot& s) { s.defender.InjuryDays = 1; }},
        {0.45 + 0.14, [](Shot& s) { s.defender.Position = 4, s.slot = 2; }},
        {0.45 * 0.96, [](Shot& s) { s.defender.Position = 4, s.isPaint = true; }},
        {0.45 * 1.04 - 0.07, [](Shot& s) { s.shooter.Position = 4, s.isPaint = true, s.slot = 3; }},
        {0.15, [](Shot& s) { s.shooter.BaseFieldGoalPercentage = 0; }},
        {0.70, [](Shot& s) { s.shooter.BaseFieldGoalPercentage = 1; }},
        {0.40, [](Shot& s) { s.shooter.Position = 4, s.shooter.Base3FieldGoalPercentage = 1, s.isThree = true; }},
    };
    for (const auto& [expected, prepare] : cases) {
        Shot s;
        prepare(s);
        const auto shoot = [&] {
            return ShootBall(s.shooter, s.defender, s.isThree, s.isPaint, nullptr, s.slot, s.slot);
        };
        EXPECT_NEAR(Frequency(shoot), expected, TOLERANCE);
    }
}

TEST(BasketballGameHelper, AShotBonusServesOnce) {
    const Shot s;
    BasketGameStats stats;
    const auto shoot = [&] {
        // Added before each shot. If a shot did not use it up, the bonus would pile up and the
        // rate would climb far beyond 0.45 + 0.10.
        stats.ShotBonus += 10;
        return ShootBall(s.shooter, s.defender, false, false, &stats, 2, 2);
    };
    EXPECT_NEAR(Frequency(shoot), 0.55, TOLERANCE);
}

TEST(BasketballGameHelper, StealsAndBlocks) {
    Shot s;
    BasketGameConfig config;
    const auto steal = [&] { return TryToSteal(s.shooter, s.defender, config); };
    const auto block = [&] { return TryToBlockShot(s.shooter, s.defender, s.isThree, config); };

    s.defender.BaseStealsPerGame = 2.1;
    s.defender.BaseBlocksPerGame = 3;
    EXPECT_NEAR(Frequency(steal), 0.1, TOLERANCE);
    EXPECT_NEAR(Frequency(block), 0.15, TOLERANCE);

    // The three applies to the block alone, which becomes rarer: 0.1 instead of 0.15 at an
    // unchanged blocking rate.
    config.IsSuperStealEnabled = config.IsSuperBlockEnabled = s.isThree = true;
    s.defender.BaseStealsPerGame = 8.4;
    // Level 3 multiplies both chances by 1.02.
    s.defender.playerLevel = 3;
    EXPECT_NEAR(Frequency(steal), 0.4 * 1.02, TOLERANCE);
    EXPECT_NEAR(Frequency(block), 0.1 * 1.02, TOLERANCE);
}

TEST(BasketballGameHelper, PassersAndReboundersAreDrawnByTheirRates) {
    BasketballPlayerList five;
    FloorLottery::Floor floor;
    for (const double rate : {0.5, 0.0, 3.0, 1.4, 0.0}) {
        const auto& player = five.emplace_back(std::make_shared<BasketballPlayer>());
        player->BaseAssistsPerGame = player->BaseOffenseReboundsPerGame = rate;
        // The floor holds plain pointers, so the list must outlive it and the lotteries.
        floor.at(five.size() - 1) = player.get();
    }
    FloorLottery passers, offenseRebounders, defenseRebounders;
    passers.Rank(floor, &BasketballPlayer::BaseAssistsPerGame);
    offenseRebounders.Rank(floor, &BasketballPlayer::BaseOffenseReboundsPerGame);
    defenseRebounders.Rank(floor, &BasketballPlayer::BaseDefenseReboundsPerGame);
    const BasketballPlayer& shooter = *five[2];

    // The shooter cannot assist himself. Without his 3.0 the rates sum to 0.5 + 1.4 = 1.9.
    EXPECT_NEAR(Frequency([&] { return GetAssistingPlayer(shooter, passers) == 0; }), 0.5 / 1.9, TOLERANCE);
    EXPECT_NEAR(Frequency([&] { return GetRebounder(&shooter, offenseRebounders, false) == 2; }), 0.75, TOLERANCE);
    // With the flag set the shooter is left out and the best of the others, slot 3 with 1.4, gets
    // every ball.
    EXPECT_EQ(Frequency([&] { return GetRebounder(&shooter, offenseRebounders, true) == 3; }), 1);
    // Nobody was given a defensive rate, so all five are equally likely.
    EXPECT_NEAR(Frequency([&] { return GetRebounder(nullptr, defenseRebounders, true) == 4; }), 0.2, TOLERANCE);

    FloorLottery alone;
    alone.Rank({&shooter, &shooter, &shooter, &shooter, &shooter}, &BasketballPlayer::BaseAssistsPerGame);
    // The shooter fills all five places, so there is nobody to credit and the answer is -1.
    EXPECT_EQ(GetAssistingPlayer(shooter, alone), -1);

    BasketballPlayer defender = Average();
    defender.BaseDefenseReboundsPerGame = 9;
    defender.TrainingReboundsLevel = 2;
    EXPECT_NEAR(Frequency([&] { return AttackerTryingToRebound(&shooter, &defender, 10, 5); }), 0.28, TOLERANCE);
    // Without a defender the attacker gets the ball.
    EXPECT_TRUE(AttackerTryingToRebound(&shooter, nullptr, 0, 100));
}

TEST(BasketballGameHelper, PythagoreanProjection) {
    BasketballTeam team;
    // A team without any points projects to 0 rather than to 0 / 0.
    EXPECT_EQ(GetPythagoreanProjection(team), 0);
    team.PointsScored = 110;
    team.PointsAllowed = 100;
    // A scoring ratio of 1.1 is raised to a high power, so 52 % of the points becomes about 79 %
    // of the wins.
    EXPECT_NEAR(GetPythagoreanProjection(team), 0.79, 0.005);
}

}  // namespace
}  // namespace torvek
