/*
 * Plays baseball games from dictated results and checks what they leave behind: score, runners,
 * pitching changes, wins, saves and titles. Results go in one plate appearance at a time, and
 * strikeouts serve to pass innings without a run. Season counters live on the teams' players and
 * not in the game, so they outlast a game that is rebuilt on the same teams. Further tests save
 * and reload a game in progress, and play a whole season to compare batters' totals with
 * pitchers'.
 */
#include <gtest/gtest.h>

#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/match/BaseballGameHelper.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Entropy.h"
#include "platform/serial/Serial.h"
#include "tests/support/baseball/Games.h"
#include "tests/support/silent/SilentPersona.h"

namespace torvek {
namespace {

using namespace test;
using ListExtensions::SumBy;

// A game whose plate appearances the test dictates.
class ScriptedGame : public testing::Test {
protected:
    // The third out changes sides by itself, so a caller has to count outs to know which team the
    // next result belongs to.
    void Play(std::initializer_list<int> results) {
        for (const int result : results) game.ResolvePlateAppearance(result);
    }

    // Stops before the first plate appearance of the given half inning, or when the game ends.
    // Asking for the top of the tenth therefore plays a decided game to its end. The target must
    // still lie ahead, since a half inning already passed is not met again.
    void StrikeOutUntil(int inning, int turn) {
        while (!game.IsFinished && (game.currentInning != inning || game.currentTurn != turn))
            Play({GameHit::STRIKEOUT});
    }

    // Such a runner always gains three bases by himself, or never any.
    static void MakeRunner(BaseballBatter& batter, bool isFast) { batter.initialRuns = isFast ? 10000 : 0; }

    const std::shared_ptr<BaseballTeam> home = GeneratedBaseballTeam();
    const std::shared_ptr<BaseballTeam> visitors = GeneratedBaseballTeam();
    // The visitors bat first, so their line-up takes the dictated results of the first half
    // inning, against the home starter.
    const BaseballBatterList& order = visitors->listBatters;
    BaseballPitcher& starter = *home->listPitchers[0];
    BaseballGame game{home, visitors};
};

TEST_F(ScriptedGame, WalksAndSacrificesBringRunsHomeWithoutAnAtBat) {
    // Three walks fill the bases and the fourth forces in order[0]. The sacrifice then scores
    // order[1] from third and leaves order[2] on second and order[3] on first.
    Play({GameHit::WALK, GameHit::WALK, GameHit::WALK, GameHit::WALK, GameHit::SACRIFICE});
    EXPECT_EQ(game.VisitorTeamScore, 2);
    EXPECT_EQ(game.numberOfOuts, 1);
    EXPECT_TRUE(game.IsLastHitOfType(GameHit::SACRIFICE));
    EXPECT_EQ(game.playerIdOnSecondBase, order[2]->id);
    for (const int place : {3, 4}) {
        EXPECT_EQ(order[place]->seasonRbi, 1);
        EXPECT_EQ(order[place]->seasonAtBat, 0);
    }
    // The return value is the result as recorded, which can differ from the one asked for: third
    // base is empty now, so the sacrifice becomes a plain out.
    EXPECT_EQ(game.ResolvePlateAppearance(GameHit::SACRIFICE), GameHit::OUT) << "with nobody on third";
}

TEST_F(ScriptedGame, ARunnerFromFirstStopsAtThirdOrBehindWhoeverIsThere) {
    MakeRunner(*order[1], true);
    // After two walks he stands on second, ahead of the fast order[1]. If the single moves him one
    // base he holds third and order[1] must stop at second; if he scores, order[1] stops at third
    // despite his speed.
    order[0]->initialRuns = ToInt(order[0]->initialGames * 0.3);  // mostly gains a single base
    bool wasHeldUp = false;
    for (int attempt = 0; attempt < 30; ++attempt) {
        game = BaseballGame(home, visitors);
        Play({GameHit::WALK, GameHit::WALK, GameHit::SINGLE});
        const bool isThirdTaken = game.playerIdOnThirdBase == order[0]->id;
        EXPECT_EQ(isThirdTaken ? game.playerIdOnSecondBase : game.playerIdOnThirdBase, order[1]->id);
        wasHeldUp |= isThirdTaken;
    }
    // Without this the loop could pass with third base free in all 30 attempts, and the held-up
    // case would go untested.
    EXPECT_TRUE(wasHeldUp);
}

TEST_F(ScriptedGame, OutsPastTheThirdAreNotThePitchers) {
    for (const auto& batter : order) MakeRunner(*batter, false);
    // Two are out and the bases are full of runners who gain nothing, so the single ends the half
    // inning. However many of them it puts out, the starter is credited with exactly three outs,
    // one inning.
    Play({GameHit::STRIKEOUT, GameHit::STRIKEOUT, GameHit::WALK, GameHit::WALK, GameHit::WALK, GameHit::SINGLE});
    EXPECT_EQ(game.currentTurn, BaseballGame::GAME_TURN_HOME);
    EXPECT_EQ(starter.seasonInningsPlayed, 1.0);
}

TEST_F(ScriptedGame, ACaughtStealingThatEndsTheInningChargesTheBatterNothing) {
    Play({GameHit::STRIKEOUT, GameHit::STRIKEOUT, GameHit::WALK});
    // The first argument is the base the runner leaves: order[2] walks, steals second, then is
    // caught on his way to third. One success in two tries gives .5, and order[3], whose turn was
    // cut short, keeps no at-bat.
    game.ResolveSteal(1, true);
    game.ResolveSteal(2, false);
    EXPECT_EQ(game.currentTurn, BaseballGame::GAME_TURN_HOME);
    EXPECT_EQ(order[2]->SeasonStealPercentage(), 0.5);
    EXPECT_EQ(order[3]->seasonAtBat, 0);
}

TEST_F(ScriptedGame, AWinningSacrificeEndsTheGame) {
    StrikeOutUntil(10, BaseballGame::GAME_TURN_HOME);
    // Nobody has scored in nine innings, so this run in the bottom of the tenth ends the game at
    // once, with one out.
    Play({GameHit::TRIPLE, GameHit::SACRIFICE});
    EXPECT_TRUE(game.IsFinished);
    EXPECT_EQ(&game.WinnerTeam(), home.get());
    EXPECT_EQ(visitors->listPitchers[0]->seasonLoses, 1);
}

TEST_F(ScriptedGame, APerfectGameNeedsNoBottomOfTheNinth) {
    struct Feed : SilentPersona {
        using SilentPersona::createInGameMessage;
        void createInGameMessage(const GameScore&, const std::string&, const std::string&, const SportsPlayer&,
                                 const SportsPlayer&) override {
            ++homeruns;
        }
        int homeruns = 0;
    } feed;
    BaseballGameScore score;
    // Set before the innings are played, so that the starter stays in for all nine; the closer's
    // test below shows that relievers come in otherwise.
    home->pitchingStrategy = BaseballTeam::PITCHING_STRATEGY_GO_COMPLETE_GAMES;
    StrikeOutUntil(1, BaseballGame::GAME_TURN_HOME);
    for (int i = 0; i < 2; ++i) game.ResolvePlateAppearance(GameHit::HOMERUN, &score, &feed);
    EXPECT_TRUE(game.IsLastHitHomerun());
    EXPECT_EQ(feed.homeruns, 2);
    // Never reached: the home team leads 2-0 after the top of the ninth, so the game ends there
    // and its own record holds eight innings.
    StrikeOutUntil(10, BaseballGame::GAME_TURN_AWAY);

    score.initFromGame(&game);
    EXPECT_EQ(score.inningsCount, 9);
    EXPECT_EQ(score.HomeHitResults.size(), 8u);
    // Four innings at 3 points, five at 5 and 27 strikeouts, on top of the starting 50, make 114.
    EXPECT_EQ(score.getGameScoreForPitcher(*home), 50 + 12 + 25 + 27);
    EXPECT_EQ(starter.listTitles, (std::vector{14, 15}));
    EXPECT_EQ(starter.seasonQualityStartsCount, 1);
    EXPECT_EQ(starter.seasonShutouts, 1);
}

TEST_F(ScriptedGame, TheCloserSavesANarrowLead) {
    const auto closer = home->listPitchers[7];
    closer->IsSetAsCloser = true;
    StrikeOutUntil(1, BaseballGame::GAME_TURN_HOME);
    Play({GameHit::HOMERUN});
    StrikeOutUntil(8, BaseballGame::GAME_TURN_AWAY);
    // The first five pitchers of the list are starters, so index 5 is the first reliever.
    EXPECT_EQ(game.currentPitcher, home->listPitchers[5]);
    StrikeOutUntil(10, BaseballGame::GAME_TURN_AWAY);
    EXPECT_EQ(closer->seasonSaves, 1);
    // Summed over the staff, so that the reliever who held the lead before the closer is not
    // charged with an attempt. Three pitchers appeared: the starter, that reliever and the closer.
    EXPECT_EQ(SumBy(home->listPitchers, &BaseballPitcher::seasonSavesAttempts), 1);
    EXPECT_EQ(SumBy(home->listPitchers, &BaseballPitcher::seasonGames), 3);
    EXPECT_EQ(starter.seasonWins, 1);
}

TEST_F(ScriptedGame, TheCoachCallsARelieverWhoGoesAfterHisThirdRun) {
    // An id that is not on the team is ignored, and the starter faces the next batter.
    game.coachCallsForBullpen(home->id, "nobody");
    Play({GameHit::WALK});
    EXPECT_EQ(game.currentPitcher.get(), &starter);

    game.coachCallsForBullpen(home->id, home->listPitchers[6]->id);
    // The runner who scores on the first homer was put on by the starter, so the reliever's own
    // third run comes with the third homer. He is replaced when the next batter comes up, which is
    // why one more homer is played before the second check.
    Play({GameHit::HOMERUN, GameHit::HOMERUN, GameHit::HOMERUN});
    EXPECT_EQ(game.currentPitcher, home->listPitchers[6]);
    Play({GameHit::HOMERUN});
    EXPECT_EQ(game.currentPitcher, home->listPitchers[7]);
    EXPECT_EQ(BaseballGameHelper::GetPossibleRelievers(game, *home).size(), 2u);
}

TEST_F(ScriptedGame, AStarterWithoutABullpenGainsNothingByBeingShelled) {
    home->listPitchers.resize(5);
    for (int i = 0; i < 10; ++i) Play({GameHit::HOMERUN});
    // The game score pays for innings begun, so the first inning must count once however many
    // batters he faces in it.
    EXPECT_EQ(BaseballGameHelper::GetPitchingLine(starter.id, game.visitorHitResults).inningsStarted, 1);
}

TEST_F(ScriptedGame, ATeamWithoutPlayersIsFilledUp) {
    home->UpdatePlayers({}, {});
    // Built anew, because the old game was set up with the former players.
    game = BaseballGame(home, visitors);
    game.PlayToEnd();
    EXPECT_TRUE(home->getBatterByPosition("c"));
    EXPECT_NE(game.HomeTeamScore, game.VisitorTeamScore);
}

TEST_F(ScriptedGame, ASavedGameGoesOnAsIfNothingHadHappened) {
    for (int i = 0; i < 40; ++i) game.playNextPitch(nullptr, nullptr);
    const auto loaded =
        serial::FromBinary<std::shared_ptr<BaseballGame>>(serial::ToBinary(std::make_shared<BaseballGame>(game)));
    // Each game needs teams of its own: on shared players, the first one played to its end would
    // change the season counters the second starts from. The copies are taken before either goes
    // on.
    loaded->RebindTeams(serial::DeepCopy(home), serial::DeepCopy(visitors));
    for (BaseballGame* each : {&game, loaded.get()}) {
        // Seeded anew for each, so that both draw the same numbers for the rest of the game.
        Entropy::Seed(7);
        each->PlayToEnd();
    }
    EXPECT_EQ(serial::ToJson(*loaded), serial::ToJson(game));

    const auto day = std::make_shared<BaseballGameDay>();
    day->addGameScore(std::make_shared<BaseballGameScore>());
    day->listGameScores[0]->initFromGame(&game);
    const auto loadedDay = serial::FromBinary<std::shared_ptr<BaseballGameDay>>(serial::ToBinary(day));
    EXPECT_EQ(serial::ToJson(loadedDay), serial::ToJson(day));
    EXPECT_EQ(loadedDay->getGameScoreByTeamId(visitors->id)->getWinnerTeamId(), game.WinnerTeam().id);
}

TEST(BaseballLeague, ASeasonsTotalsAgreeAndLookLikeBaseball) {
    constexpr int DAYS = 82;
    BaseballTeamList teams = GeneratedBaseballTeams(30);
    int runs = 0;
    int atBatsInScorebooks = 0;
    for (int day = 0; day < DAYS; ++day) {
        // Neighbours in the shuffled list meet, so each team plays once a day: 15 games a day,
        // 1230 in all.
        ListExtensions::Shuffle(teams);
        for (std::size_t i = 0; i < teams.size(); i += 2) {
            BaseballGame game(teams[i], teams[i + 1]);
            game.PlayToEnd();
            ASSERT_NE(game.HomeTeamScore, game.VisitorTeamScore);
            runs += game.HomeTeamScore + game.VisitorTeamScore;
            // Pairs each team with the record of its own turns at bat.
            for (const auto& [team, records] :
                 {std::tie(game.HomeTeam, game.homeHitResults), std::tie(game.VisitorTeam, game.visitorHitResults)}) {
                for (const auto& batter : team->listBatters) {
                    atBatsInScorebooks += BaseballGameHelper::GetBattingLine(batter->id, records).atBats;
                }
            }
            TurnOverLineups(game);
        }
    }

    // Adds up one counter, given as a pointer to member, over the players of all teams.
    const auto ofBatters = [&](auto counter) {
        return SumBy(teams, [&](const auto& team) { return SumBy(team->listBatters, counter); });
    };
    const auto ofPitchers = [&](auto counter) {
        return SumBy(teams, [&](const auto& team) { return SumBy(team->listPitchers, counter); });
    };
    // What the batters did must equal what the pitchers allowed, since each event is booked on
    // both sides.
    for (const auto counter : {&BaseballPlayer::seasonHits, &BaseballPlayer::seasonHomeruns,
                               &BaseballPlayer::seasonWalks, &BaseballPlayer::seasonStrikeouts}) {
        EXPECT_EQ(ofBatters(counter), ofPitchers(counter));
    }
    EXPECT_EQ(ofBatters(&BaseballBatter::seasonRuns), runs);
    // Earned and unearned runs are kept apart, so it takes both to reach the total.
    EXPECT_EQ(ofPitchers(&BaseballPitcher::seasonRuns) + ofPitchers(&BaseballPitcher::seasonNotEarnedRuns), runs);
    EXPECT_EQ(ofBatters(&BaseballBatter::seasonAtBat), atBatsInScorebooks);
    EXPECT_EQ(ofPitchers(&BaseballPitcher::seasonWins), 15 * DAYS);
    EXPECT_EQ(ofPitchers(&BaseballPitcher::seasonLoses), 15 * DAYS);

    // Above the .248 of the average career, because the best nine of each team take the at-bats.
    EXPECT_NEAR(runs / (30.0 * DAYS), 3.8, 0.4);
    EXPECT_NEAR(Ratio(ofBatters(&BaseballBatter::seasonHits), atBatsInScorebooks), 0.26, 0.012);
}

}  // namespace
}  // namespace torvek
