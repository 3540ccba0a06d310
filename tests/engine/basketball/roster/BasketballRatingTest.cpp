/*
 * Pins down the numbers that turn a player's base figures into skill grades, an overall rating, a
 * price and training costs. The tests start from a bare or a solid player, change a few fields at
 * a time and compare the exact result, so a change to a formula shows up as a changed number. Two
 * further tests cover generated players, whose random figures are checked within ranges, and the
 * shipped legends.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballRatingHelper.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/Resources.h"
#include "tests/support/basketball/Teams.h"

namespace torvek {
namespace {

using Player = BasketballPlayer;
using Training = Player::TrainingType;
using namespace BasketballRatingHelper;

// Fields not set here keep the defaults of a new Player, so the expected numbers below depend on
// those as well.
Player SolidGuard() {
    Player player;
    player.BasePointsPerGame = 20;
    player.Base3FieldGoalPercentage = 0.40;
    player.BaseAssistsPerGame = 5;
    player.BaseDefenseReboundsPerGame = 3;
    player.DefenseRating = 40;
    return player;
}

TEST(BasketballRating, SkillsAreGradedByPosition) {
    Player player = SolidGuard();
    EXPECT_EQ(GetShootingRating(player), 78);
    EXPECT_EQ(Get3PtsShootingRating(player), 83);
    EXPECT_EQ(GetPassingRating(player), 70);
    EXPECT_EQ(GetReboundsRating(player), 31);
    // The three letters are C+, A+ and F, joined into one string.
    EXPECT_EQ(GetRatingLetter(80) + GetRatingLetter(96) + GetRatingLetter(50), "C+A+F");

    player.BaseFieldGoalPercentage = 0.52;
    EXPECT_EQ(GetShootingRating(player), 85);
    // The same figures are graded again for another position: shooting falls from 85 to 78 and
    // threes from 83 to 49.
    player.Position = Player::POSITION_CENTER;
    EXPECT_EQ(GetShootingRating(player), 78);
    EXPECT_EQ(Get3PtsShootingRating(player), 49);
    player.BaseFieldGoalPercentage = 0.6;
    EXPECT_EQ(GetShootingRating(player), 88);
}

TEST(BasketballRating, ScoringEarnsABonusOnTopOfTheSkills) {
    Player player = SolidGuard();
    // The bonus comes in steps. Going from 20 to 21 points lifts the rating by 2 at once, as much
    // as the five points from 21 to 26.
    for (const auto& [points, rating] : {std::pair(20, 86), {21, 88}, {26, 90}, {31, 94}}) {
        player.BasePointsPerGame = points;
        EXPECT_EQ(player.GetPlayerRating(), rating) << points;
    }
}

TEST(BasketballRating, StandingSetsFloorsAndCeilings) {
    Player weak;
    weak.DefenseRating = 0;
    // A player with next to nothing still rates 60. Standing raises that floor: an All-Star with a
    // training bonus of 2 gets 82, and a legend starts at 98.
    EXPECT_EQ(weak.GetPlayerRating(), 60);
    weak.playerLevel = Player::PLAYER_LEVEL_ALL_STAR;
    weak.TrainingBonus = 2;
    EXPECT_EQ(weak.GetPlayerRating(), 82);
    weak.uniqueId = "legend";
    // The bonus of 2 lifts a legend by just one point above his 98, so the rating ends at 99.
    EXPECT_EQ(weak.GetPlayerRating(), 99);
    weak.TrainingBonus = 0;
    EXPECT_EQ(weak.GetPlayerRating(), 98);

    Player strong = SolidGuard();
    strong.BasePointsPerGame = 35;
    strong.BaseAssistsPerGame = strong.BaseDefenseReboundsPerGame = 12;
    // Figures this high would exceed the scale, and without special standing the rating is held at
    // 96.
    EXPECT_EQ(strong.GetPlayerRating(), 96);
}

TEST(BasketballRating, PriceFollowsRatingTitlesAndStanding) {
    // The price climbs faster than the rating: ten points more cost 2 extra from 60 to 70 but 13
    // extra from 80 to 90.
    for (const auto& [rating, price] : {std::pair(60, 1), {70, 3}, {80, 10}, {90, 23}, {99, 39}}) {
        const auto player = test::RatedPlayer(Player::POSITION_SF, rating);
        EXPECT_EQ(player->GetPlayerPrice(), price) << rating;
        EXPECT_EQ(player->ShouldRetireBecauseOfPerformance(), rating == 60);
    }

    const auto star = test::RatedPlayer(Player::POSITION_SF, 90);
    star->addTitle(Player::TITLE_DEFENDER_YEAR);
    // Titles add up on top of the 23 for the rating, 2 for this one and 3 for the next. The
    // contract then brings the price down from 28 to 20.
    EXPECT_EQ(star->GetPlayerPrice(), 25);
    star->addTitle(Player::TITLE_MVP);
    EXPECT_EQ(star->GetPlayerPrice(), 28);
    star->currentContract = std::make_shared<SportsContract>(1, 0, false, true);
    EXPECT_EQ(star->GetPlayerPrice(), 20);
}

TEST(BasketballGeneration, PositionsShapeThePlayers) {
    // The players are random, so the ranges are tried on 50 of each kind.
    for (int i = 0; i < 50; ++i) {
        const auto guard = Player::GeneratePlayer("Guard", Player::POSITION_PG, Player::PLAYER_LEVEL_NORMAL, 0.05);
        // A skill grade may fall below zero; it is not cut off at 0.
        EXPECT_EQ(GetReboundsRating(*guard), -2);
        EXPECT_NEAR(guard->BaseAssistsPerGame, 7.36, 0.7);
        EXPECT_NEAR(guard->BaseStealsPerGame, 1.2, 0.121);
        EXPECT_NEAR(guard->initialGames, 120, 13);
        // Points must match the career exactly, while the three-point percentage below may differ
        // by up to 0.01.
        EXPECT_EQ(guard->BasePointsPerGame, guard->GetCareerPtsPerGame());
        EXPECT_NEAR(guard->GetCareer3FieldGoalPercentage(), guard->Base3FieldGoalPercentage, 0.01);

        const auto center = Player::GeneratePlayer("Center", Player::POSITION_CENTER, Player::PLAYER_LEVEL_NORMAL, 1.6);
        EXPECT_NEAR(center->GetCareerReboundsPerGame(), 20, 2.02);
        EXPECT_NEAR(center->BaseBlocksPerGame, 3.36, 0.34);
        EXPECT_EQ(center->BaseFreeThrowsPercentage, 0.95);
        EXPECT_GE(center->DefenseRating, 30);
    }
}

TEST(BasketballTraining, EachTrackHasItsLimitAndPrice) {
    Player player;
    // Twelve rounds run well past the limit of five. The extra calls must change nothing, so
    // shooting ends with a bonus of 10, which is 2 for each of the five levels.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(player.CanTrain(Training::Shooting), i < 5);
        player.TrainPlayer(Training::Shooting);
        player.TrainPlayer(Training::Rebounds);
    }
    EXPECT_EQ(player.TrainingBonus, 10);
    EXPECT_EQ(player.TrainingReboundsLevel, 5);
    EXPECT_EQ(player.GetGeneralTrainingLevel(), 3);
    EXPECT_EQ(player.GetNextTrainingLevelPrice(Training::Rebounds), 350);
    EXPECT_EQ(player.GetNextTrainingLevelPrice(Training::Assists), 100);

    player.TrainingBonus = 2;
    EXPECT_EQ(player.GetNextTrainingLevelPrice(), 410);
    player.playerLevel = Player::PLAYER_LEVEL_ALL_STAR;
    player.uniqueId = "legend";
    // The training state is the same as for the 410 above; the player's standing alone makes the
    // step dearer.
    EXPECT_EQ(player.GetNextTrainingLevelPrice(), 630 + 301 + 201);
}

TEST(BasketballTraining, DefenseIsTrainedOnceUnlessForced) {
    Player player;
    player.DefenseRating = 49;
    EXPECT_EQ(player.GetDefenseTrainingPrice(), 300);
    player.TrainDefense(true);
    EXPECT_EQ(player.GetDefenseTrainingPrice(), 343);
    player.TrainDefense(false);
    player.TrainDefense(false);
    // Three calls have raised the rating by 20 in all, from 49 to 69. That does not divide by
    // three, so they did not count alike.
    EXPECT_EQ(player.DefenseRating, 69);
    player.DefenseRating = 90;
    EXPECT_EQ(player.GetDefenseTrainingPrice(), 7000);
}

TEST(Legends, EachIsDistinctAndAStarOnHisNumbersAlone) {
    Resources::SetSport("basketball");
    const auto rosters = JsonConverter::FromResFile<BasketballRostersByCity>("Data/players");
    std::set<std::string> ids;
    std::multiset<int> positions;

    for (const auto& legend : rosters.at(SportsTeam::FREE_AGENTS_NAME)) {
        SCOPED_TRACE(legend->name);
        // insert reports false for an id already seen, so one line checks both the mark of a
        // legend and that no id is used twice.
        EXPECT_TRUE(legend->IsLegendary() && ids.insert(legend->uniqueId).second);
        positions.insert(legend->Position);

        // The base figures are worked out from the career here and must be there before the rating
        // is read.
        legend->CalculateBaseStats();
        EXPECT_GT(legend->BaseFieldGoalPercentage, 0.5);
        // Without the id the legend's floor of 98 no longer applies, so the 88 has to come from
        // his figures.
        legend->uniqueId.clear();
        EXPECT_GE(legend->GetPlayerRating(), 88);
    }
    // Five legends at each position are the least the shipped data must offer.
    for (int position = 0; position < Player::POSITION_COUNT; ++position) EXPECT_GE(positions.count(position), 5u);
}

}  // namespace
}  // namespace torvek
