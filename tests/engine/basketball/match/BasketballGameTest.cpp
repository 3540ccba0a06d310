/*
 * Plays simulated games between generated teams and checks what they leave behind: scores, player
 * figures, averages, saved copies and stored results. A game moves on through playNextAction until
 * IsFinished, or in bulk through PlayRestOfQuarter and PlayToEnd, and its figures are then summed
 * over a team's stats map and held against the score. Outcomes hang on the shared random source
 * behind Entropy, so tests that compare two runs seed it with the same number before each run.
 * Tests of averages leave it unseeded, play many games and allow a tolerance.
 */
#include <span>

#include <gtest/gtest.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "platform/Entropy.h"
#include "platform/serial/Serial.h"
#include "tests/support/basketball/Games.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using Stats = BasketGameStats;
using test::Total;

// `figure` may point to a data member such as fouls or to a method such as PointsMade; it is
// passed on to Total unchanged, once for each side.
int BothSides(const BasketballGame& game, auto figure) {
    return Total(game.homeTeamStats, figure) + Total(game.visitorTeamStats, figure);
}

// Calls `look` with each of many finished games, which `prepare` has had at the tip-off.
void PlayMany(int count, auto prepare, auto look) {
    for (int i = 0; i < count; ++i) {
        BasketballGame game = test::GeneratedGame();
        prepare(game);
        game.PlayToEnd();
        look(game);
    }
}

// Two kinds of check share the loop. The ASSERT lines must hold exactly in each game and stop the
// test at the first breach, while the sums feed averages that are compared after the loop.
TEST(BasketballGame, ThousandsOfGamesAddUpAndLookLikeOurBasketball) {
    constexpr int GAMES = 3000;
    double actions = 0, points = 0, twos = 0, twosTried = 0, threes = 0, threesTried = 0;
    for (int i = 0; i < GAMES; ++i) {
        BasketballGame game = test::GeneratedGame();
        // The counter lives outside the loop over games, so it adds up the actions of all 3000;
        // dividing by GAMES later gives the length of an average game.
        for (; !game.IsFinished; ++actions) game.playNextAction(nullptr);

        ASSERT_NE(game.HomeTeamScore, game.VisitorTeamScore);
        ASSERT_EQ(Total(game.homeTeamStats, &Stats::PointsMade), game.HomeTeamScore);
        ASSERT_EQ(Total(game.visitorTeamStats, &Stats::PointsMade), game.VisitorTeamScore);
        // The books must balance across the two teams: a steal by the home side is a turnover of
        // the visitors, so a turnover without a steal would break this line.
        ASSERT_EQ(Total(game.homeTeamStats, &Stats::steals), Total(game.visitorTeamStats, &Stats::turnovers));
        // A foul is worth two free throws to the other side, so 9 home fouls must show as 18
        // visitor attempts.
        ASSERT_EQ(2 * Total(game.homeTeamStats, &Stats::fouls),
                  Total(game.visitorTeamStats, &Stats::freeThrowsAttempts));
        // This is the first game of freshly generated players, so their season totals must equal
        // the figures of this one game. A player who stayed on the bench must not be credited with
        // a game.
        for (const auto& player : game.VisitorTeam->ListPlayers) {
            const Stats& stats = game.visitorTeamStats.at(player->id);
            ASSERT_EQ(player->GetSeasonPointsMade(), stats.PointsMade());
            ASSERT_EQ(player->GetSeasonRebounds(), stats.ReboundsMade());
            ASSERT_EQ(player->SeasonAssists, stats.assists);
            ASSERT_EQ(player->SeasonBlocks, stats.blocks);
            ASSERT_EQ(player->seasonGames, stats.HasPlayed() ? 1 : 0);
        }

        points += game.HomeTeamScore + game.VisitorTeamScore;
        twos += BothSides(game, &Stats::twoPointsFGMade);
        twosTried += BothSides(game, &Stats::twoPointsFGAttempts);
        threes += BothSides(game, &Stats::threePointsFGMade);
        threesTried += BothSides(game, &Stats::threePointsFGAttempts);
    }
    EXPECT_NEAR(actions / GAMES, 240, 8);
    // The sum holds the points of both teams, hence the second division: the expected 87 is for
    // one team.
    EXPECT_NEAR(points / GAMES / 2, 87, 3);
    EXPECT_NEAR(twos / twosTried, 0.39, 0.015);
    EXPECT_NEAR(threes / threesTried, 0.27, 0.015);
}

// At each step the running game is saved, loaded and played one action further beside its own
// copy. The copy is then dropped, so a field left out of the save shows up at the first action
// that depends on it.
TEST(BasketballGame, AGameSavedAfterAnyActionGoesOnExactlyAsItWouldHave) {
    BasketballGame game = test::GeneratedGame();
    game.CoachTeamId = game.VisitorTeam->id;
    game.isHardMode = true;
    for (int action = 0; !game.IsFinished; ++action) {
        const auto loaded = serial::FromBinary<std::shared_ptr<BasketballGame>>(serial::ToBinary(game));
        // The coach's team is handed over by hand, so the comparison does not rely on the save to
        // carry it.
        loaded->CoachTeamId = game.CoachTeamId;
        for (BasketballGame* copy : {&game, loaded.get()}) {
            // Seeding inside the inner loop gives both games the same random numbers. A single
            // seed before the loop would let the second game draw where the first one stopped.
            Entropy::Seed(action);
            copy->playNextAction(nullptr);
        }
        ASSERT_TRUE(serial::ToBinary(*loaded) == serial::ToBinary(game)) << "action " << action;
    }
}

TEST(BasketballGame, SkippingGivesTheSameGameAsWatching) {
    BasketballGame skipped = test::GeneratedGame();
    // The copy is taken before the first action, so both runs start from the same teams and the
    // same empty score.
    BasketballGame watched = serial::DeepCopy(skipped);

    Entropy::Seed(7);
    skipped.PlayRestOfQuarter();
    EXPECT_EQ(skipped.CurrentQuarter, 2);
    skipped.PlayToEnd();

    Entropy::Seed(7);
    // The watched game talks to a commentator and the skipped one does not. If commentary drew
    // from Entropy, the later random numbers would shift and the two games would part.
    test::SilentOnCourtPersona commentator;
    while (!watched.IsFinished) watched.playNextAction(&commentator);

    EXPECT_TRUE(serial::ToJson(skipped) == serial::ToJson(watched));
}

// A copy made between two actions knows nothing of the game before: the original must play on as the copy does.
TEST(BasketballGame, RatesChangedBetweenTwoActionsCountFromTheNext) {
    BasketballGame game = test::GeneratedGame();
    Entropy::Seed(3);
    // A hundred actions lie well inside a game of about 240, so anything worked out from the old
    // rates has had time to settle.
    for (int action = 0; action < 100; ++action) game.playNextAction(nullptr);
    for (const auto& team : {game.HomeTeam, game.VisitorTeam}) {
        for (const auto& player : team->ListPlayers) {
            // Subtracting from 10 turns the order of the players around: 7 assists become 3 and 2
            // become 8. Choices still made by the old rates would favour other players.
            player->BaseAssistsPerGame = 10 - player->BaseAssistsPerGame;
            player->BaseOffenseReboundsPerGame = 10 - player->BaseOffenseReboundsPerGame;
            player->BaseDefenseReboundsPerGame = 10 - player->BaseDefenseReboundsPerGame;
        }
    }

    BasketballGame copy = serial::DeepCopy(game);
    for (BasketballGame* played : {&game, &copy}) {
        Entropy::Seed(4);
        while (!played->IsFinished) played->playNextAction(nullptr);
    }
    EXPECT_TRUE(serial::ToJson(game) == serial::ToJson(copy));
}

// The fourth quarter and a fifth one must behave alike. A level game reads OVERTIME after either,
// so a further overtime does not count the quarter up.
TEST(BasketballGame, TheBuzzerEndsADecidedGameAtOnceAndSendsALevelOneToOvertime) {
    for (const int quarter : {4, 5}) {
        BasketballGame decided = test::GeneratedGame();
        decided.CurrentQuarter = quarter;
        // At 538 seconds the quarter stands at 99 per cent, so the next action reaches its end.
        decided.secondsPlayed = 538;
        EXPECT_EQ(decided.QuarterProgress(), 99);
        // The copy has to be made before the score is changed, for it must stay at nil all.
        BasketballGame level = serial::DeepCopy(decided);

        decided.VisitorTeamScore = 1;
        decided.playNextAction(nullptr);
        EXPECT_TRUE(decided.IsFinished);
        EXPECT_EQ(decided.winnerTeam(), decided.VisitorTeam);
        // Nobody is marked as having played: the call that ends the game records no action for a
        // player.
        EXPECT_EQ(BothSides(decided, &Stats::HasPlayed), 0);

        level.playNextAction(nullptr);
        EXPECT_FALSE(level.IsFinished);
        EXPECT_EQ(level.CurrentQuarter, BasketballGame::OVERTIME);
    }
}

TEST(BasketballGame, StreetGamesGoTo21InOnesAndTwosWithoutFoulsOrSubstitutes) {
    BasketGameConfig street;
    street.IsStreetGame = true;
    PlayMany(
        50, [&](BasketballGame& game) { game.InitGameConfig(street); },
        [](const BasketballGame& game) {
            // Baskets count one or two here, so a team on 20 can finish on 21 or jump to 22.
            EXPECT_TRUE(game.winnerScore() == 21 || game.winnerScore() == 22);
            EXPECT_EQ(Total(game.homeTeamStats, &Stats::PointsMade), game.HomeTeamScore);
            EXPECT_EQ(BothSides(game, &Stats::fouls), 0);
            EXPECT_EQ(game.HomePlayersOnFloor, game.HomeTeam->GetStarters());
            EXPECT_EQ(game.HomeTeam->ListPlayers[0]->seasonGames, 0);
        });
}

// The generated players keep 0 season games and full energy of 100, although the game was played
// to its end.
TEST(BasketballGame, AMultiplayerGameLeavesNoMarkOnThePlayers) {
    BasketballGame game = test::GeneratedGame(false, true);
    game.PlayToEnd();
    for (const auto& player : game.HomeTeam->ListPlayers) {
        EXPECT_EQ(std::tuple(player->seasonGames, player->energy), std::tuple(0, 100));
    }
}

TEST(BasketballGame, SpecialRulesChangeWhatABasketIsWorth) {
    struct Rule {
        // A pointer to the switch lets one loop flip three different rules, each away from its own
        // default.
        bool BasketGameConfig::*toggled;
        int Stats::*baskets;
        double minExtra, maxExtra;  // points for each such basket
    };
    for (const Rule& rule : {Rule{&BasketGameConfig::AreThreePointersAllowed, &Stats::threePointsFGMade, -1, -1},
                             Rule{&BasketGameConfig::IsFourPointsBonusEnabled, &Stats::threePointsFGMade, 0.28, 0.36},
                             Rule{&BasketGameConfig::IsDunkBonusEnabled, &Stats::twoPointsFGMade, 0.5, 0.75}}) {
        BasketGameConfig config;
        // The parentheses are needed because `!` binds tighter than `.*`.
        config.*rule.toggled = !(config.*rule.toggled);
        double extra = 0, baskets = 0;
        PlayMany(
            200, [&](BasketballGame& game) { game.InitGameConfig(config); },
            [&](const BasketballGame& game) {
                // PointsMade counts baskets at their usual worth, so the difference to the score
                // is what the rule added or took. With threes worth two, 10 of them leave the
                // score 10 short, which gives -1 for each.
                extra += game.HomeTeamScore + game.VisitorTeamScore - BothSides(game, &Stats::PointsMade);
                baskets += BothSides(game, rule.baskets);
            });
        EXPECT_GE(extra / baskets, rule.minExtra);
        EXPECT_LE(extra / baskets, rule.maxExtra);
    }
}

// The lead of the coach's team is the measure. Were both sides' shots moved alike, it would stay
// near zero at whatever difficulty.
TEST(BasketballGame, TheDifficultyMovesTheShotsOfTheCoachsTeamAlone) {
    const auto averageLead = [](bool BasketballGame::*difficulty) {
        constexpr int GAMES = 400;
        double lead = 0;
        PlayMany(
            GAMES,
            [&](BasketballGame& game) {
                game.CoachTeamId = game.VisitorTeam->id;
                game.*difficulty = true;
            },
            [&](const BasketballGame& game) { lead += game.VisitorTeamScore - game.HomeTeamScore; });
        return lead / GAMES;
    };
    EXPECT_GT(averageLead(&BasketballGame::IsEasyMode), 4);
    EXPECT_NEAR(averageLead(&BasketballGame::isHardMode), -18, 6);
    EXPECT_LT(averageLead(&BasketballGame::isExtremeMode), -30);
}

TEST(BasketballGame, AStrategyChosenDuringTheGameTakesHold) {
    constexpr int WING_ISOLATION = 7;
    double wingShots = 0, allShots = 0;
    PlayMany(
        100,
        [](BasketballGame& game) {
            // One action is played under another strategy first, so the new one has to be picked
            // up by a game already under way.
            game.HomeTeam->MainOffenseStrategy = game.HomeTeam->SecondaryOffenseStrategy = 1;
            game.playNextAction(nullptr);
            game.HomeTeam->MainOffenseStrategy = game.HomeTeam->SecondaryOffenseStrategy = WING_ISOLATION;
            game.CoachTeamId = game.HomeTeam->id;
            // With manual substitutions on, the home five stay on the floor. The man in slot 2 at
            // the end is then the one who held it throughout, and his attempts cover the whole
            // game.
            game.HasManualSubsEnabled = true;

            // The turn is set first so that the bonuses asked for below concern the home side's
            // offense.
            game.currentTurn = BasketballGame::GameTurn::HomeTeam;
            EXPECT_EQ(game.GetBonusForStrategyType(BasketballGame::StrategyType::SF, true), 15);
            EXPECT_EQ(game.GetBonusForStrategyType(BasketballGame::StrategyType::THREE, true), 0);
        },
        [&](BasketballGame& game) {
            wingShots += game.GetGameStats(*game.HomePlayersOnFloor[2]).GetFieldGoalsAttempts();
            allShots += Total(game.homeTeamStats, &Stats::GetFieldGoalsAttempts);
        });
    EXPECT_NEAR(wingShots / allShots, 0.28, 0.03);  // against a fifth
}

TEST(BasketballGame, OnlyTheCoachsTeamAdvancesTheChallenges) {
    const test::League league;
    ChallengesEngine& challenges = ChallengesEngine::GetInstance();
    for (const auto type :
         {ChallengeType::SCORE_POINTS, ChallengeType::THREE_POINTS, ChallengeType::ASSISTS, ChallengeType::REBOUNDS}) {
        // Equal bounds fix the target at 999, which is out of reach for the figures of one game.
        challenges.GenerateChallengeFromModel({.Type = type, .XMinValue = 999, .XMaxValue = 999}, true);
    }

    BasketballGame game = test::GeneratedGame();
    game.CoachTeamId = game.VisitorTeam->id;
    game.ChallengesEngine = &challenges;
    game.PlayToEnd();

    const auto all = challenges.GetDailyChallenges();
    // The engine is a shared instance and may hold earlier challenges, so the four made here are
    // taken from the end, in the order they were added. The span does not own them; `all` must
    // outlive it.
    const auto daily = std::span(all).last(4);
    EXPECT_EQ(daily[0]->Progress, game.VisitorTeamScore);
    EXPECT_EQ(daily[1]->Progress, Total(game.visitorTeamStats, &Stats::threePointsFGMade));
    EXPECT_EQ(daily[2]->Progress, Total(game.visitorTeamStats, &Stats::assists));
    EXPECT_NEAR(daily[3]->Progress, Total(game.visitorTeamStats, &Stats::ReboundsMade), 3);  // some go uncredited
}

TEST(BasketballGame, RefusesAShortSideAndAnUnknownStrategy) {
    BasketballGame game = test::GeneratedGame();
    // The number 7 is a valid offense strategy in the test above but no defense strategy. Setting
    // it goes unnoticed until an action is played.
    game.VisitorTeam->MainDefenseStrategy = 7;
    EXPECT_THROW(game.playNextAction(nullptr), std::runtime_error);

    game.VisitorTeam->ListPlayers.resize(4);
    EXPECT_THROW(BasketballGame(game.HomeTeam, game.VisitorTeam, true, false), std::invalid_argument);
}

TEST(BasketballGameDay, AResultReachesItsScheduledGameAndSurvivesASave) {
    BasketballGame game = test::GeneratedGame();
    game.PlayToEnd();
    BasketballGameScore result;
    result.initFromGame(nullptr);
    EXPECT_FALSE(result.hasBeenPlayed());
    result.initFromGame(&game);

    BasketballGameDay day;
    // A foreign pairing comes first, so the lookup by team has to search and cannot just take the
    // first entry.
    day.AddGameScore(std::make_shared<BasketballGameScore>("other", "another"));
    day.AddGameScore(std::make_shared<BasketballGameScore>(game.HomeTeam->id, game.VisitorTeam->id));
    day.listGameScores[1]->homeTeam = game.HomeTeam;
    // The copy takes over the id of the result as well, which is why the loaded day can be
    // searched for result.id.
    day.GetGameScoreByTeamId(game.VisitorTeam->id)->copy(result);
    day.PrepareForSave();

    const auto loaded = serial::FromBinary<std::shared_ptr<BasketballGameDay>>(serial::ToBinary(day));
    const auto played = loaded->GetGameScoreById(result.id);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->summary, "Completed");
    EXPECT_EQ(played->getWinnerTeamId(), game.winnerTeam()->id);
    EXPECT_EQ(played->getLoserTeamId(), game.loserTeam()->id);
    EXPECT_EQ(serial::ToJson(played->VisitorTeamStats), serial::ToJson(game.visitorTeamStats));
    // The team object set above is not carried through the save; the ids and the stats are.
    EXPECT_FALSE(played->getHomeTeam());
    EXPECT_FALSE(loaded->GetGameScoreByTeamId("nobody"));
}

}  // namespace
}  // namespace torvek
