/*
 * Checks how a player's season and career figures, energy, level and honours change through games
 * and at the end of a season. Most tests set the counters by hand, call one method such as
 * FinishGame or UpdatePlayerAfterSeason, and compare the result with numbers worked out
 * beforehand. The last two read a player back from JSON and put his level and position into words.
 */
#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/PlayerUiHelper.h"
#include "engine/core/services/TranslationService.h"
#include "platform/Resources.h"
#include "platform/serial/Serial.h"
#include "tests/support/basketball/Teams.h"

namespace torvek {
namespace {

using Player = BasketballPlayer;

// Each game: 21 points, 6 rebounds, 4 assists, 2 steals, 1 block, 10 misses and 3 turnovers.
void PlaySeason(Player& player, int games) {
    // The counters are overwritten and not added to, so a second call replaces the season: after
    // 40 and then 41 games the player has 41.
    player.seasonGames = player.SeasonStartedGames = games;
    player.SeasonFieldGoalsAttempts = 10 * games;
    // Threes are counted apart from these. The 21 points are 6 twos, 2 threes and 3 free throws:
    // 12 + 6 + 3.
    player.SeasonFieldGoalsMade = 6 * games;
    player.Season3FieldGoalsAttempts = 5 * games;
    player.Season3FieldGoalsMade = 2 * games;
    player.SeasonFreeThrowsAttempts = 6 * games;
    player.SeasonFreeThrowsMade = 3 * games;
    player.SeasonOffensiveRebounds = 1 * games;
    player.SeasonDefensiveRebounds = 5 * games;
    player.SeasonAssists = 4 * games;
    player.SeasonSteals = 2 * games;
    player.SeasonBlocks = 1 * games;
    player.SeasonTurnovers = 3 * games;
}

// The order and the number of figures are relied on below: one test expects 11 zeros and another
// lists the values by place, so an added figure has to be added there too.
std::vector<double> CareerFigures(const Player& player) {
    return {player.GetCareerPtsPerGame(),
            player.GetCareerReboundsPerGame(),
            player.GetCareerOffensiveReboundsPerGame(),
            player.GetCareerDefensiveReboundsPerGame(),
            player.GetAssistsPerGame(),
            player.GetStealsPerGame(),
            player.GetBlocksPerGame(),
            player.GetCareerFieldGoalPercentage(),
            player.GetCareer3FieldGoalPercentage(),
            player.GetFreeThrowPercentage(),
            player.GetCareerEffectiveFieldGoalPercentage()};
}

// Averages divide by games and percentages by attempts, both zero here. A NaN from 0 / 0 would
// fail these comparisons, since NaN equals nothing.
TEST(BasketballPlayer, FiguresAreZeroWithoutGames) {
    Player player;
    player.CalculateBaseStats();

    EXPECT_EQ(CareerFigures(player), std::vector<double>(11, 0));
    EXPECT_EQ(player.GetCareerEfficiency(), 0);
    EXPECT_EQ(player.GetMvpEfficiency(false), 0);
    EXPECT_EQ(player.BaseFieldGoalPercentage, 0);
    EXPECT_EQ(player.BaseTurnoversPerGame, 0);
}

TEST(BasketballPlayer, TheSeasonsAwardNeedsMoreThanFortyGames) {
    Player player;
    PlaySeason(player, 40);
    // From the figures of one game: 21 points + 6 rebounds + 4 assists + 2 steals + 1 block, less
    // 10 misses and 3 turnovers, make 21.
    EXPECT_EQ(player.GetSeasonEfficiency(), 21);
    // A three counts as one and a half baskets: (6 + 1.5 * 2) / 15 attempts = 0.6.
    EXPECT_EQ(player.GetSeasonEffectiveFieldGoalPercentage(), 0.6);
    EXPECT_EQ(player.GetMvpEfficiency(false), 18);
    // The flag asks for enough games: 40 give 0, while 41 give the full figure.
    EXPECT_EQ(player.GetMvpEfficiency(true), 0);

    PlaySeason(player, 41);
    EXPECT_EQ(player.GetMvpEfficiency(true), 18);
}

TEST(BasketballPlayer, ASeasonFoldsIntoTheCareerWithoutChangingIt) {
    Player player;
    PlaySeason(player, 50);
    const std::vector<double> figures = {21, 6, 1, 5, 4, 2, 1, 0.6, 0.4, 0.5, 0.6};
    // The career figures already include the running season, so they must read the same before and
    // after it is folded in. Counting it twice or dropping it would show in one of the two
    // comparisons.
    EXPECT_EQ(CareerFigures(player), figures);

    player.UpdatePlayerAfterSeason(false);

    EXPECT_EQ(CareerFigures(player), figures);
    EXPECT_EQ(player.GetCareerEfficiency(), 21);
    // None of the three can be negative, so a sum of zero means that each was reset.
    EXPECT_EQ(player.GetSeasonPointsMade() + player.SeasonTurnovers + player.SeasonStartedGames, 0);
}

TEST(BasketballPlayer, AGameCostsOrRestoresEnergy) {
    const struct {
        bool wasPlaying;
        int stamina;
        // From an energy of 50, a player who ends below 40 stamina loses 3, one above 80 gains 2,
        // and one who sat out gains 25. Both 40 and 80 themselves leave it unchanged.
        int energy;
    } cases[] = {{true, 39, 47}, {true, 40, 50}, {true, 80, 50}, {true, 81, 52}, {false, 0, 75}};

    for (const auto& [wasPlaying, stamina, energy] : cases) {
        Player player;
        player.energy = 50;
        player.GameEnergy = stamina;
        player.LastGameScore = 7;
        player.FinishGame(wasPlaying, wasPlaying, 3, true);

        EXPECT_EQ(player.energy, energy) << stamina;
        EXPECT_EQ(player.morale, wasPlaying ? 60 : 40);
        EXPECT_EQ(player.seasonGames, wasPlaying ? 1 : 0);
        EXPECT_EQ(player.SeasonStartedGames, 1);
        EXPECT_EQ(player.LastGameScore, 7);
    }
}

TEST(BasketballPlayer, StaminaStartsAboveItsCeilingAndNeverReturnsThere) {
    const auto player = test::GeneratedPlayer();
    player->ResetGameEnergy();
    EXPECT_EQ(player->GameEnergy, 50);
    // Regaining stamina here lowers it from 50 to 40: the start lies above the ceiling, and the
    // first call brings it down.
    player->RegenGameEnergy(1);
    EXPECT_EQ(player->GameEnergy, 40);

    // The half-time reset lifts a tired player and leaves a fresher one alone: 40 stays 40, while
    // 0 becomes 25 below.
    player->ResetHalfGameEnergy();
    EXPECT_EQ(player->GameEnergy, 40);
    // Far more use than there is stamina, to show that it stops at 0.
    for (int i = 0; i < 200; ++i) player->UseGameEnergy(3);
    EXPECT_EQ(player->GameEnergy, 0);
    player->ResetHalfGameEnergy();
    EXPECT_EQ(player->GameEnergy, 25);

    player->energy = 11;
    player->ResetGameEnergy();
    // The starting stamina depends on the player's energy: 26 with an energy of 11, against 50 for
    // the fresh player above.
    EXPECT_EQ(player->GameEnergy, 26);
}

TEST(BasketballPlayer, LevelsRiseWithEnoughGames) {
    const struct {
        int level;
        int games;
        // A rookie needs 26 games and a player of level 1 needs 61. A season lifts by one level at
        // most here, even with 82 games, and level 3 stays where it is.
        int levelAfter;
    } cases[] = {{0, 25, 0}, {0, 26, 1}, {0, 82, 1}, {1, 60, 1}, {1, 61, 2}, {3, 61, 3}};

    for (const auto& [level, games, levelAfter] : cases) {
        Player player;
        player.playerLevel = level;
        PlaySeason(player, games);
        player.UpdatePlayerAfterSeason(false);
        EXPECT_EQ(player.playerLevel, levelAfter) << level << " after " << games;
    }
}

TEST(BasketballPlayer, PotentialHoldsOffDecline) {
    Player player;
    player.age = 30;
    // One point of potential pays for one season. The first update uses it and leaves the ratings
    // alone; the second finds it spent, and defense drops from 50 to 45.
    player.potential = 1;
    player.DefenseRating = 50;
    player.BaseFieldGoalPercentage = 0.5;

    player.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player.PotentialBonus, 1);
    EXPECT_EQ(player.DefenseRating, 50);

    player.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player.PotentialBonus, 1);
    EXPECT_EQ(player.DefenseRating, 45);
    EXPECT_DOUBLE_EQ(player.BaseFieldGoalPercentage, 0.49);
}

TEST(BasketballPlayer, ARookieAllStarRisesAtTheSeasonsEnd) {
    Player player;
    player.playerLevel = Player::PLAYER_LEVEL_ROOKIE;
    player.becomesAllStar();
    player.addTitle(Player::TITLE_PLAYER_WEEK);
    player.addTitle(Player::TITLE_MVP);
    // The rating is still hidden as a rookie's, so becoming an All-Star does not change the level
    // at once. The update at the season's end does, even though he has no games to rise by.
    EXPECT_EQ(player.GetFormattedRating(), "?");
    EXPECT_EQ(player.popularity, 3);
    EXPECT_TRUE(player.isMvp());

    player.UpdatePlayerAfterSeason(false);
    EXPECT_EQ(player.playerLevel, Player::PLAYER_LEVEL_ALL_STAR);
}

TEST(BasketballPlayer, AnyPlayerInJsonIsABasketballPlayer) {
    const auto player = test::GeneratedPlayer(Player::POSITION_CENTER);
    // The type asked for is the base class, yet the object read must be the derived one; its
    // ToString gives that away.
    const auto read = serial::FromJson<std::shared_ptr<SportsPlayer>>(serial::ToJson(player));
    EXPECT_EQ(read->ToString(), player->ToString());
    EXPECT_TRUE(read->ToString().starts_with("BasketballPlayer{id='"));
}

TEST(PlayerUiHelper, ShippedTextsNameLevelsAndPositions) {
    // The sport is chosen first, because the texts created next are read for that sport.
    Resources::SetSport("basketball");
    const TranslationService texts;
    const auto player = test::GeneratedPlayer(Player::POSITION_CENTER, Player::PLAYER_LEVEL_ALL_STAR);

    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, *player), "Center");
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(*player, texts.getStringArray("player_positions"),
                                                       texts.getStringArray("player_level")),
              "All-Star Center");
}

}  // namespace
}  // namespace torvek
