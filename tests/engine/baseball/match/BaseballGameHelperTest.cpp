/*
 * Checks the helper's calculations against expected figures: the hit chance of a plate appearance,
 * steal and error rolls, and the box-score lines read from a game's records. Tests on the fixture
 * change the batter, the pitcher or the plate and then ask again, so statements within a test
 * build on one another and cannot be reordered. The last test stands apart and reads one
 * hand-written record from the batter's and the pitcher's side.
 */
#include <gtest/gtest.h>

#include "engine/baseball/match/BaseballGameConfig.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/Teams.h"

namespace torvek::BaseballGameHelper {
namespace {

// A .260 hitter against a pitcher who allows .260, with nothing to favour either.
class EvenMatchUp : public testing::Test {
protected:
    // The pitcher's .260 counts his walks among the batters faced: 240 innings are 720 outs, and
    // 260 / (720 + 260 + 20) = .260.
    EvenMatchUp() {
        batter.preferedPosition = "SS";
        batter.initialAtBat = 1000;
        batter.initialHits = 260;
        pitcher.initialInningsPlayed = 240;
        pitcher.initialHits = 260;
        pitcher.initialBaseOnBall = 20;
        pitcher.initialRuns = 100;
        pitcher.energy = 60;
        pitcher.morale = 45;
    }

    BaseballBatter batter;
    BaseballPitcher pitcher;
    // Declared after the two players it is built from; it sees later changes to them, which the
    // tests rely on.
    PlateAppearance plate{batter, pitcher};
};

TEST_F(EvenMatchUp, EdgesAddUpToTheBattersOwnLimit) {
    EXPECT_NEAR(GetHitProbability(plate), 0.26, 1e-9);
    batter.currentPosition = "SS";
    plate.defenseRating = 70;
    EXPECT_NEAR(GetHitProbability(plate), 0.25, 1e-9);
    pitcher.hand = BaseballPlayer::HAND_LEFT;
    EXPECT_NEAR(GetHitProbability(plate), 0.275, 1e-9);

    BaseballGameConfig config;
    config.userTeamId = "user";
    config.isHardMode = config.isExtremeMode = true;
    plate.gameConfig = &config;
    // The ceiling is 1.15 times his own average, .299; for the user's team the same modes take
    // .275 down to .215.
    EXPECT_NEAR(GetHitProbability(plate), 1.15 * 0.26, 1e-9);
    plate.isPlayerTeam = true;
    EXPECT_NEAR(GetHitProbability(plate), 0.215, 1e-9);
}

TEST_F(EvenMatchUp, TheLeagueAndTheCareersAreKeptInBalance) {
    plate.shouldBalancePitching = 3;
    EXPECT_NEAR(GetHitProbability(plate), getAdvancedLog5Probability(0.26, 0.26, 0.5), 1e-9);
    pitcher.initialRuns = 60;
    EXPECT_NEAR(GetHitProbability(plate), 0.26, 1e-9) << "an ace needs no help";
    // The career factors multiply: .26 is halved to .13, then to .065.
    batter.BaseCareerOps = 0.4;
    EXPECT_NEAR(GetHitProbability(plate), 0.13, 1e-9);
    pitcher.BaseCareerEra = 1;
    EXPECT_NEAR(GetHitProbability(plate), 0.065, 1e-9);
}

TEST_F(EvenMatchUp, AnybodyMayHitInAnEndlessGame) {
    batter.initialHits = 0;
    plate.currentInning = 16;
    EXPECT_EQ(GetHitProbability(plate), 0);
    plate.currentInning = 17;
    EXPECT_EQ(GetHitProbability(plate), static_cast<double>(0.26f));
    EXPECT_LT(GetHitProbability(plate), 0.26) << "the floor is the single-precision figure";
}

TEST_F(EvenMatchUp, AStarCatcherStopsHalfTheStealsAndAStarFielderDropsNothing) {
    batter.playerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    batter.DefenseRating = 90;
    const std::array fielders = {&batter};
    int steals = 0;
    for (int i = 0; i < 10000; ++i) {
        steals += tryToStealBase(&batter, 70, nullptr);
        ASSERT_FALSE(isItAnError(fielders, nullptr).first);
    }
    // At a chance of one half the standard deviation is 50, so the margin is five of them.
    EXPECT_NEAR(steals, 5000, 250);
}

TEST(Scorebook, ReadsTheLinesOfBattersAndOfTheStarter) {
    BaseballTeam team;
    team.UpdatePlayers({test::GeneratedBatter()}, {test::GeneratedPitcher()});
    const std::string star = team.listBatters[0]->id;
    const std::string ace = team.listPitchers[0]->id;
    using H = GameHit;
    // Keyed by inning. A PITCHING entry names who pitches from there on, so the homer in the
    // fourth is not the ace's. His outs are 3 + 3 + 1, or 2.1 innings: the second inning lists
    // four, of which three count.
    const HitResults records = {
        {1, {{ace, H::PITCHING}, {star, H::SINGLE}, {star, H::STEAL}, {star, H::OUT}, {"b", H::STRIKEOUT}, {"c", 0}}},
        {2, {{ace, H::PITCHING}, {"b", H::TRIPLE}, {star, H::SACRIFICE}, {"b", H::RUN}, {"c", 0}, {"d", 0}, {"e", 0}}},
        {3, {{ace, H::PITCHING}, {star, H::ERROR}, {"c", H::WALK}, {"d", H::OUT}, {"relief", H::PITCHING}, {"e", 2}}},
        {4, {{"relief", H::PITCHING}, {star, H::HOMERUN}, {star, H::RUN}}}};

    EXPECT_EQ(findNotableBatter(team, records).first, team.listBatters[0]);
    EXPECT_EQ(getGameStatsForBatter("{1}-{0} {2}R {3}HR {4}BB", *team.listBatters[0], records), "2-3 1R 1HR 0BB");
    EXPECT_EQ(getGameScoreForBatter(star, records), 40 + 2 + 2 - 2 + 6 + 3);

    EXPECT_EQ(findNotablePitcher(team, records).first, team.listPitchers[0]);
    EXPECT_EQ(getGameStatsForPitcher("{0}IP {1}H {2}R {3}BB {4}K", *team.listPitchers[0], records),
              "2.1IP 2H 1R 1BB 1K");
    // Three innings begun earn 9, two hits cost 4, the run costs 4, and the strikeout and the walk
    // cancel out.
    EXPECT_EQ(getGameScoreForStarter(records), 50 + 9 - 4 - 4 + 1 - 1);

    EXPECT_EQ(getGameScoreForStarter({}), 0);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
}

}  // namespace
}  // namespace torvek::BaseballGameHelper
