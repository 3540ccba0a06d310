/*
 * Plays single actions and whole games and checks score, clock, possession and the players'
 * counters against each other. The fixture keeps a prepared situation, which is copied for every
 * attempt, while the two teams are shared by all copies and collect statistics. Tests therefore
 * change the situation first, then replay it until chance brings the result they are about. Whole
 * games check what must hold for any course of play, and the last tests save and reload a game in
 * progress and a finished game day.
 */
#include <gmock/gmock.h>

#include "engine/core/util/ListExtensions.h"
#include "engine/football/match/FootballGameDay.h"
#include "platform/serial/Serial.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace test::football;
using Player = FootballPlayer;
using Play = FootballGameStrategy;
using Result = GameDriveResult;

// Takes a pointer to a counter, so one function can sum any statistic over the whole roster.
int Total(const FootballTeam& team, int Player::*counter) {
    return ListExtensions::SumBy(team.listPlayers, counter);
}

struct FootballGameTest : testing::Test {
    // Plays the situation again and again with fresh counters, until it ends in the wanted way.
    template <class Test>
    FootballGame PlayUntil(int playType, Test isWanted) {
        // The play has id 1 so that it can be recognized in the recorded strategy results.
        Play call;
        call.id = 1, call.type = playType;
        for (int attempt = 0; attempt < 100'000; ++attempt) {
            // Ending the season clears the season counters that earlier attempts left in the
            // shared teams. Without it, totals and games played would pile up over the attempts,
            // and checks for exact numbers would fail.
            for (const auto& team : {home, visitor}) team->upgradeTeamAfterSeason(false, true);
            // Only the game is copied; its teams remain the fixture's own objects, which is why
            // tests can read the counters from them afterwards.
            FootballGame game = situation;
            // The condition sees the game after the action, by reference, so it can ask for more
            // than the type of result.
            if (isWanted(game.playNextAction(commentator, call, answer), game)) return game;
        }
        // The number of attempts is limited so that a result that has become impossible fails the
        // test instead of hanging it.
        throw std::runtime_error("The play never ended that way");
    }
    // For an int this overload is chosen, since a plain function wins over an equally good
    // template; lambdas go to the template.
    FootballGame PlayUntil(int playType, int resultType) {
        return PlayUntil(playType, [=](Result result, auto&) { return result.actionType == resultType; });
    }
    FootballGame PlayUntilTouchdown() {
        // This stays set in the fixture, so later attempts in the same test also start one yard
        // out.
        situation.distanceToGoal = 1;
        return PlayUntil(Play::TYPE_RUNNING_PLAY, [](Result result, auto&) { return result.isTouchDown; });
    }
    Player& Quarterback() const { return *home->listPlayers.front(); }

    // Both teams must be declared before the situation, because members are initialized in this
    // order and the situation takes the teams in its initializer.
    const std::shared_ptr<FootballTeam> home = GeneratedTeam();
    const std::shared_ptr<FootballTeam> visitor = GeneratedTeam("Saltmarsh", "Crabs");
    FootballGame situation{home, visitor};
    Play answer;  // counters a run
    test::SilentFieldPersona commentator;
};

TEST_F(FootballGameTest, ThePlayersCountersAddUpToEveryResult) {
    double points = 0;
    constexpr int GAMES = 500;
    for (int number = 0; number < GAMES; ++number) {
        // New teams for each game, so that their season counters hold this one game and can be
        // compared with its score.
        const auto game = PlayedGame(GeneratedTeam(), GeneratedTeam());
        ASSERT_NE(game->homeTeamScore, game->visitorTeamScore);
        for (const auto& [team, score] :
             {std::pair(game->homeTeam, game->homeTeamScore), {game->visitorTeam, game->visitorTeamScore}}) {
            const auto own = [&](int Player::*counter) { return Total(*team, counter); };
            const auto other = [&](int Player::*counter) { return Total(game->getNonPlayerTeam(*team), counter); };
            // Every yard thrown has to be caught by a teammate, and the team's own total must
            // agree with both sums.
            ASSERT_EQ(own(&Player::seasonPassingTotalYards), own(&Player::seasonReceivingYards));
            ASSERT_EQ(own(&Player::seasonPassingTotalYards),
                      ListExtensions::GetValueOrDefault(game->getTeamStats(*team), 0));
            ASSERT_EQ(own(&Player::seasonPassingMade), own(&Player::seasonReceivingReceptions));
            ASSERT_EQ(own(&Player::seasonPassingTouchdown), own(&Player::seasonReceivedTouchdown));
            // An interception is counted twice, once against the thrower and once for a defender
            // of the other team.
            ASSERT_EQ(own(&Player::seasonPassingInterceptions), other(&Player::seasonDefenseInterceptions));
            const int touchdowns = own(&Player::seasonPassingTouchdown) + own(&Player::seasonRushedTouchdown);
            // A touchdown is worth a flat 7 and a field goal 3, and nothing else scores. Any
            // points without a counter behind them would show up here.
            ASSERT_EQ(score, 7 * touchdowns + 3 * own(&Player::seasonFgMade));
            ASSERT_EQ(own(&Player::seasonGames), 22 + std::ssize(team->getListPlayersOnSpecialTeam()));
            points += score;
        }
    }
    // The sum covers both teams, hence the second division: the average must lie between 15 and 25
    // points for a team.
    EXPECT_NEAR(points / GAMES / 2, 20, 5);
}

TEST_F(FootballGameTest, ATouchdownOnTheLastPlayCounts) {
    // So late in the fourth quarter a single play uses up the clock. Six points behind, the
    // touchdown worth 7 has to be booked before the game is judged, or the home team would lose.
    situation.currentQuarter = 4, situation.secondsPlayed = 198, situation.visitorTeamScore = 6;
    const FootballGame won = PlayUntilTouchdown();
    EXPECT_TRUE(won.isFinished);
    EXPECT_EQ(&won.WinnerTeam(), home.get());
    EXPECT_EQ(Quarterback().morale, 90);

    situation.visitorTeamScore = 7;
    // Now the same touchdown only makes it 7 to 7, so the expired clock leads to overtime, which
    // is marked by quarter -1.
    const FootballGame level = PlayUntilTouchdown();
    EXPECT_TRUE(level.isOvertime && !level.isFinished);
    EXPECT_EQ(level.currentQuarter, -1);

    // Quarter and clock are still set to the last play, so this touchdown meets both conditions
    // for the end at once. The closing work, which counts a game for each player, may run only
    // once.
    situation.isOvertime = true, situation.visitorTeamScore = 0;
    EXPECT_TRUE(PlayUntilTouchdown().isFinished);
    EXPECT_EQ(Quarterback().seasonGames, 1) << "the score and the clock both ended the game";
}

TEST_F(FootballGameTest, ACatchOnTheGoalLineIsAPassingTouchdown) {
    situation.distanceToGoal = 10;
    const FootballGame game = PlayUntil(Play::TYPE_PASSING_SHORT_PLAY, [&](Result result, auto&) {
        // The counters start from zero at each attempt, so a total of 10 means that this one catch
        // covered the whole distance to the goal.
        return result.actionType == Result::TYPE_PASS_SUCCESSFUL && Quarterback().seasonPassingTotalYards == 10;
    });
    EXPECT_EQ(game.homeTeamScore, 7);
    EXPECT_EQ(Quarterback().seasonPassingTouchdown, 1);
    EXPECT_EQ(std::pair(game.HomeTrainingPointsBonus, game.VisitorTrainingPointsBonus), std::pair(10, 0));
    // The field is already set up for the next drive after the touchdown.
    EXPECT_THAT(game.distanceToGoal, testing::AllOf(testing::Ge(48), testing::Le(81)));
}

TEST_F(FootballGameTest, ASackStopsAtTheOneYardLineAndLosesTheBallOnlyOnce) {
    // Home stands two yards from its own goal line on fourth down, as downs count from 0. A sack
    // may push it back to 99 at most, which leaves the visitors 100 - 99 = 1 yard to go.
    situation.distanceToGoal = 98, situation.driveNumber = 3;
    // An absurd career record makes sacks frequent enough to wait for.
    Quarterback().careerPassingSacks = 100'000;
    for (int sack = 0; sack < 40; ++sack) {  // some of them are fumbles
        const FootballGame game = PlayUntil(Play::TYPE_RUNNING_PLAY, Result::TYPE_SACK);
        // A fumble on fourth down gives two reasons to lose the ball. If both changed sides, home
        // would have it back.
        ASSERT_EQ(&game.currentOffenseTeam(), visitor.get());
        ASSERT_EQ(game.distanceToGoal, 1);
        ASSERT_EQ(game.VisitorTrainingPointsBonus, 10);
    }
}

TEST_F(FootballGameTest, AnInterceptionTurnsTheFieldRoundAndIsBookedToTheThrowingSide) {
    situation.distanceToGoal = 30, situation.driveNumber = 1, situation.driveDistance = 7;
    const FootballGame game = PlayUntil(Play::TYPE_PASSING_SHORT_PLAY, Result::TYPE_INTERCEPTION);
    // The visitors take over where the ball was, seen from the other end: 100 - 30 = 70, with
    // their downs starting again at 0.
    EXPECT_EQ(std::tuple(game.currentTurn, game.distanceToGoal, game.driveNumber), std::tuple(1, 70, 0));
    EXPECT_EQ(game.VisitorTrainingPointsBonus, 30);
    EXPECT_EQ(game.HomeMapPlayerIdAndYards.front().second, -25);
    // Both records describe the situation before the throw: 30 yards out, down 1, 7 to go. The
    // offensive play 1 failed, and the defensive answer succeeded. Defensive ids are stored with
    // 100 added, so 100 is the answer with id 0.
    EXPECT_EQ(serial::ToJson(game.HomeStrategiesResults),
              serial::ToJson(FootballPlayResults{{1, false, 30, 1, 7}, {100, true, 30, 1, 7}}));
}

TEST_F(FootballGameTest, KicksChangeSidesAndTakeNoTime) {
    // The landing place is random, so the range is checked over many punts.
    for (int punt = 0; punt < 50; ++punt) {
        const FootballGame game = PlayUntil(Play::TYPE_PUNT, Result::TYPE_PUNT);
        ASSERT_THAT(game.distanceToGoal, testing::AllOf(testing::Ge(70), testing::Le(85)));
        ASSERT_EQ(std::pair(game.currentTurn, game.secondsPlayed), std::pair(1, 0));
    }

    situation.distanceToGoal = 20;
    const FootballGame game = PlayUntil(Play::TYPE_FG, [](Result result, auto&) { return result.IsSuccess(); });
    EXPECT_EQ(std::tuple(game.homeTeamScore, game.currentTurn, game.secondsPlayed), std::tuple(3, 1, 0));
    // The distance of the kick is credited to the first player of the special team.
    EXPECT_EQ(home->getListPlayersOnSpecialTeam().front()->seasonFgYards, 20);
}

TEST_F(FootballGameTest, EachDifficultyCostsTheCoachPoints) {
    // The difficulty works against the team named here, so the home margin has to shrink from
    // normal to hard to extreme.
    situation.CoachTeamId = home->id;
    const auto margin = [&](bool isHard, bool isExtreme) {
        int total = 0;
        // A single game says little, so the margins of 100 games are added up.
        for (int number = 0; number < 100; ++number) {
            FootballGame game = situation;
            game.IsHardMode = isHard, game.IsExtremeMode = isExtreme;
            game.PlayToTheEnd(commentator, UseFootball().getGameStrategies());
            total += game.homeTeamScore - game.visitorTeamScore;
        }
        return total;
    };
    const int hard = margin(true, false);
    EXPECT_GT(margin(false, false), hard);
    EXPECT_GT(hard, margin(false, true));
}

TEST_F(FootballGameTest, AGameThatNobodyCanWinGoesToTheHomeTeam) {
    // A copy, so that spoiling the plays leaves the shared playbook alone for other tests.
    FootballGameStrategies book = UseFootball().getGameStrategies();
    for (Play& play : book.listOffenseStrategies) {
        if (play.IsRun()) play.type = Play::TYPE_PASSING_SHORT_PLAY;
        // No pass can succeed with this malus, and runs have just been turned into passes, so
        // neither side can ever score by itself.
        play.passBonus = -1000;
    }
    for (const auto& team : {home, visitor}) team->CoachingOffenseStrategy = Play::TYPE_PASSING_SHORT_PLAY;
    situation.isOvertime = true;  // when nobody tries a field goal

    situation.PlayToTheEnd(commentator, book);
    // Instead of going on forever, the game is settled by giving the home team 3 points.
    EXPECT_EQ(std::pair(situation.homeTeamScore, situation.visitorTeamScore), std::pair(3, 0));
}

TEST_F(FootballGameTest, ATeamWithoutALineCannotPlay) {
    // Too few players must be reported as an error before any statistics could come out of such a
    // game.
    visitor->removeGivenPlayers(visitor->getListPlayersOnDefense(false));
    EXPECT_THROW(PlayedGame(home, visitor), std::runtime_error);
}

TEST_F(FootballGameTest, TheStoreKeepsAGameInProgressUntilItIsDeleted) {
    FootballDataContainer& store = UseFootball();
    const auto game = std::make_shared<FootballGame>(PlayUntilTouchdown());
    home->UpdateTeamStrategy(game->HomeStrategiesResults);
    store.SaveCurrentGame(game);
    // After the restart the game has to come from storage: a different object, but with equal
    // content down to its teams.
    store.RestartGame();
    ASSERT_NE(store.GetCurrentGame(), game);
    EXPECT_EQ(serial::ToJson(store.GetCurrentGame()), serial::ToJson(game));

    // Saving null is how the current game is deleted.
    store.SaveCurrentGame(nullptr);
    EXPECT_FALSE(store.GetCurrentGame());
}

TEST_F(FootballGameTest, ASavedDayKeepsResultsAndYardsButNoStatistics) {
    const auto day = std::make_shared<FootballGameDay>();
    day->addGameScore(std::make_shared<FootballGameScore>(home->id, visitor->id));
    // A reference into the day, so that copying the result below changes the entry that will be
    // saved.
    FootballGameScore& scheduled = *day->listGameScores.front();
    EXPECT_FALSE(scheduled.hasBeenPlayed());
    EXPECT_EQ(scheduled.GetBestHomePlayer(), "");

    const auto game = PlayedGame(home, visitor);
    FootballGameScore played;
    played.initFromGame(game.get());
    // The copy takes over the id as well, which is why the loaded entry is compared with the
    // played one.
    scheduled.copy(played);
    EXPECT_EQ(scheduled.getOtherTeamHitResults(home->id), game->visitorTeamStats);

    // Must come before serializing; the detailed team statistics are gone after loading, while the
    // yards of each player remain.
    day->PrepareForSave();
    const auto loaded =
        serial::FromBinary<std::shared_ptr<FootballGameDay>>(serial::ToBinary(day))->getGameScoreByTeamId(visitor->id);
    EXPECT_EQ(loaded->id, played.id);
    EXPECT_EQ(loaded->getWinnerTeamId(), game->WinnerTeam().id);
    EXPECT_EQ(loaded->summary, "Completed");
    EXPECT_FALSE(loaded->getTeamHitResults(home->id));
    EXPECT_EQ(loaded->HomeMapPlayerIdAndYards, game->HomeMapPlayerIdAndYards);
    for (const auto& [playerId, yards] : game->HomeMapPlayerIdAndYards) {
        // Nobody on the home side may have more yards than the player named as best, even when
        // this is worked out from the loaded data.
        EXPECT_LE(yards, loaded->GetYardsByPlayerId(loaded->GetBestHomePlayer(), true));
    }
}

}  // namespace
}  // namespace torvek
