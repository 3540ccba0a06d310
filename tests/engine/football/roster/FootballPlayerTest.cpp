/*
 * Pins down how a football player's rating and price come from his raw figures, and how a game, a
 * season's end or a college specialty changes those figures. The tests set public fields directly,
 * on a blank player, a RatedLineman of known rating or a GeneratedPlayer, and then question him.
 * Ratings and prices follow the fields as they stand at the call, so several tests change one
 * field on the same player and ask again, and the order of those lines matters.
 */
#include <gtest/gtest.h>

#include "engine/core/services/TranslationService.h"
#include "engine/football/roster/FootballRatingHelper.h"
#include "engine/football/roster/PlayerUiHelper.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace test::football;
using Player = FootballPlayer;

TEST(FootballPlayer, IsRatedByTheSkillsOfHisPosition) {
    Player player;
    player.initialGames = 10;
    player.careerPassingAttempts = 512, player.careerPassingMade = 320;          // 62.5 %
    player.careerReceivingTargets = 128, player.careerReceivingReceptions = 96;  // 75 %
    player.careerRushingAttempts = 100, player.careerRushingYards = 590;
    player.careerFgAttempts = 32, player.careerFgMade = 26;
    player.careerPuntsMade = 10, player.careerPuntsYards = 210;
    player.careerDefenseSacks = 25;
    player.offensiveLinePassingRating = 71, player.offensiveLineRunningRating = 81;
    player.defensiveLinePassingRating = 61, player.defensiveLineRunningRating = 70;

    // Indexed by position code, 0 to 16, so a further code needs an entry here or the loop reads
    // past the end. Code 15, the kicker, shows the arithmetic: 26 of 32 field goals is 81.25 %,
    // expected as 81.
    const int expected[] = {82, 82, 82, 75, 75, 75, 90, 82, 50, 50, 74, 74, 65, 65, 65, 81, 72};
    for (int position = 0; position < Player::POSITION_CODE_COUNT; ++position) {
        player.playerPosition = position;
        EXPECT_EQ(player.GetPlayerRating(), expected[position]) << position;
        EXPECT_TRUE(player.isPlayingAtPosition(std::to_string(position)));
        EXPECT_FALSE(player.isPlayingAtPosition(std::to_string(position + 1)));
    }
    EXPECT_EQ(FootballRatingHelper::GetPassingRatingForDisplay(player), 39);
}

TEST(FootballPlayer, OnlyLegendsAreRatedAbove94) {
    // Only the first row names its tuple type; the braced rows convert to it. A raw 98 is cut to
    // 94 for an ordinary player but kept for a legend. The legend's figure is not simply the
    // higher of the raw rating and 93, since a raw 94 gives 93.
    for (const auto& [raw, asMortal, asLegend] : {std::tuple(60, 60, 93), {94, 94, 93}, {98, 94, 98}}) {
        const auto player = RatedLineman(Player::POSITION_CENTER, raw);
        EXPECT_EQ(player->GetPlayerRating(), asMortal);
        player->uniqueId = "legend";
        EXPECT_EQ(player->GetPlayerRating(), asLegend);
    }
}

TEST(FootballPlayer, RatesWithNothingToDivideByAreZero) {
    Player player;
    // He has no games, attempts or catches, so the rates below have nothing to divide by and must
    // give 0. The overall rating still comes to 50, moved neither by this bonus nor by the sacks.
    player.TrainingBonus = 3;
    player.careerDefenseSacks = 4;
    EXPECT_EQ(player.GetPassingPercentage(), 0);
    EXPECT_EQ(player.getReceivingAverageYards(), 0);
    EXPECT_EQ(player.getFieldGoalSuccessPercentage(), 0);
    EXPECT_EQ(player.getFieldGoalYardsAverage(), 0);
    EXPECT_EQ(FootballRatingHelper::getSacksRating(player), 0);
    EXPECT_EQ(player.GetPlayerRating(), 50);
}

TEST(FootballPlayer, PriceFollowsRatingPositionAndFame) {
    EXPECT_EQ(RatedLineman(Player::POSITION_CENTER, 94)->GetPlayerPrice(), 10);
    EXPECT_EQ(RatedLineman(Player::POSITION_GUARD, 94)->GetPlayerPrice(), 3);
    EXPECT_EQ(RatedLineman(Player::POSITION_GUARD, 56)->GetPlayerPrice(), 1);

    // One player goes through all the steps, so each price builds on the one before: 10 as he is
    // made, 12 with the MVP title, 15 as a legend, and 12 again under a contract whose last flag
    // is true.
    const auto star = RatedLineman(Player::POSITION_CENTER, 94);
    star->addTitle(Player::TITLE_PLAYER_MVP);
    EXPECT_EQ(star->GetPlayerPrice(), 12);
    star->uniqueId = "legend";
    EXPECT_EQ(star->GetPlayerPrice(), 15);
    star->currentContract = std::make_shared<SportsContract>(1, 0, false, true);
    EXPECT_EQ(star->GetPlayerPrice(), 12);
}

TEST(FootballPlayer, ASeasonEndGrowsTheYoungAndWearsDownTheOld) {
    const auto rookie = RatedLineman(Player::POSITION_SAFETY, 90);
    rookie->playerLevel = Player::PLAYER_LEVEL_ROOKIE;
    rookie->potential = 2, rookie->seasonGames = 9, rookie->seasonPuntsYards = 7;
    rookie->onPassInterception();
    // Read after the interception, so it already counts it. The season's end must clear the season
    // figure without adding it to the career a second time.
    const int careerInterceptions = rookie->careerDefenseInterceptions;
    rookie->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(rookie->playerLevel, Player::PLAYER_LEVEL_NORMAL);
    EXPECT_EQ(std::pair(rookie->potential, rookie->PotentialBonus), std::pair(1, 1));
    EXPECT_EQ(rookie->seasonDefenseInterceptions + rookie->seasonPuntsYards + rookie->lastGameScore, 0);
    EXPECT_EQ(rookie->careerDefenseInterceptions, careerInterceptions);

    const auto veteran = RatedLineman(Player::POSITION_SAFETY, 80);
    // With true the veteran keeps his 80; with false he loses 5 and stands at 75. The rating of 2
    // is too small for such a loss and must stop at 0 instead of going negative.
    veteran->age = 34, veteran->offensiveLinePassingRating = 2;
    veteran->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(veteran->defensiveLinePassingRating, 80);
    veteran->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(veteran->defensiveLinePassingRating, 75);
    EXPECT_EQ(veteran->offensiveLinePassingRating, 0);
    EXPECT_EQ(veteran->PotentialBonus, -3);
}

TEST(FootballPlayer, SittingOutHealsForSureAndPlayingDoesNot) {
    Player resting;
    Player playing;
    resting.InjuryDays = playing.InjuryDays = 50;
    for (int game = 0; game < 50; ++game) {
        // The second argument is the only difference between the two calls, and decides whether
        // seasonGames grows. Fifty injury days meet fifty games, so the resting player ends at 0
        // only if no game passes without healing.
        resting.FinishGame(true, false, 0);
        playing.FinishGame(true, true, 0);
    }
    EXPECT_EQ(std::pair(resting.InjuryDays, resting.seasonGames), std::pair(0, 0));
    EXPECT_GT(playing.InjuryDays, 0);
    EXPECT_EQ(playing.seasonGames, 50);
}

TEST(FootballPlayer, ACollegeSpecialtyMarksOnlyItsOwnSideOfTheBall) {
    const auto quarterback = GeneratedPlayer();
    const auto linebacker = RatedLineman(Player::POSITION_LINEBACKER, 70);
    // A copy by value, since the generated figures vary and the specialties change the quarterback
    // in place.
    const Player before = *quarterback;
    // Both men get all four specialties in turn, so the totals below show that those for the other
    // side of the ball added nothing.
    for (int specialty = 0; specialty <= 3; ++specialty) {
        quarterback->ApplyUniversitySpecialty(specialty);
        linebacker->ApplyUniversitySpecialty(specialty);
    }
    EXPECT_EQ(quarterback->careerPassingAttempts, before.careerPassingAttempts - 25);
    EXPECT_EQ(quarterback->careerRushingYards, before.careerRushingYards + 50);
    EXPECT_EQ(quarterback->defensiveLinePassingRating, 0);
    EXPECT_EQ(linebacker->GetPlayerRating(), 74);
    EXPECT_EQ(linebacker->careerRushingYards, 0);
}

TEST(FootballPlayer, HisLabelSkipsTheUnusedPositionCodes) {
    UseFootball();
    const TranslationService texts;
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, *GeneratedPlayer(Player::POSITION_SAFETY)), "Safety");
    // This array is read by the raw position code, 15 for the kicker, so the unused codes 8 and 9
    // must keep their places in it.
    EXPECT_EQ(texts.getStringArray("player_positions_acronyms").at(Player::POSITION_KICKER), "K");
}

TEST(FootballPlayer, TheShippedLegendsEarnTheirRating) {
    const FootballPlayerList& legends = UseFootball().getExistingPlayers().at(SportsTeam::FREE_AGENTS_NAME);
    // An empty list would pass the loop unnoticed. The bar of 95 inside it lies just above the 94
    // where ordinary players stop.
    EXPECT_GE(legends.size(), 10u);
    for (const auto& legend : legends) {
        EXPECT_TRUE(legend->IsLegendary());
        EXPECT_GE(legend->GetPlayerRating(), 95) << legend->name;
    }
}

}  // namespace
}  // namespace torvek
