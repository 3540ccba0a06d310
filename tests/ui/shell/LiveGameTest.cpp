/*
 * Tests the live game and the result that follows it: coaching, pausing, timeouts, skipping,
 * commentary, street games and online results. The fixture stands on day 3, counted from 0, which
 * the screens call Day 4. Tests act through taps and passing time, then compare the screen with
 * the match in the engine. Some change the match directly to reach a rare state. Most timing
 * checks rest on MovesWithin, which itself lets the time pass.
 */
#include <algorithm>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "platform/serial/Serial.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/game_result/GameScoreScreen.h"
#include "ui/shell/scoreboard/ScoreboardScreen.h"

namespace torvek {
namespace {

using testing::HasSubstr;

class LiveGame : public test::ScreenTest {
protected:
    LiveGame() { game.Autoplay("day 3"); }

    // These helpers ask for the season and the match on each call, because a restart loads them
    // anew and a reference kept from before would be out of date.
    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
    static std::shared_ptr<BasketballGame> Match() { return BasketballDataContainer::Instance().GetCurrentGame(); }
    static BasketballTeam& Coached() { return *League().getTeamById(DataContainer::Instance().getPlayerTeamId()); }
    static std::string OnFloor(int slot) { return Match()->PlayersOnFloorOf(Coached()).at(slot)->id; }

    static std::string FirstOnBench() {
        // Goes through the roster in order and takes the first player who is not on the floor. The
        // result is dereferenced unchecked, so somebody has to be on the bench.
        const auto onFloor = Match()->PlayersOnFloorOf(Coached());
        const auto sits = [&](const auto& player) { return std::ranges::find(onFloor, player) == onFloor.end(); };
        return (*std::ranges::find_if(Coached().ListPlayers, sits))->id;
    }

    // Tells whether the game clock moved, and spends the given time doing so: successive calls add
    // up. It needs a current match.
    bool MovesWithin(int milliseconds) {
        const double before = Match()->secondsPlayed;
        game.Wait(milliseconds);
        return Match()->secondsPlayed != before;
    }

    void Open(std::string screen, INavigationArgs args) {
        game.Screens().LoadScreen(std::move(screen), true, std::move(args));
        game.Settle();
    }
};

TEST_F(LiveGame, IsCoachedResumedAndRecorded) {
    game.Run("tap PlayButton \n wait 8000 \n tap Timeout");
    // Asked before the swap, because afterwards another player is first on the bench.
    const std::string substitute = FirstOnBench();
    game.Run("tap OnFloor2 \n tap BenchBox \n tap Bench1");
    EXPECT_EQ(OnFloor(2), substitute);

    // Starts from a value other than the one chosen below. Strategy3 is stored as 4, since the
    // rows count from 0 and the stored values from 1.
    Coached().MainDefenseStrategy = 1;
    game.Run("tap TimeoutStrategies \n tap MainDefense \n tap Strategy3 \n tap CloseCoaching \n tap EndTimeout");
    const int home = std::stoi(game.TextOf("HomeScore"));
    const int visitor = std::stoi(game.TextOf("VisitorScore"));
    // At 0:0 the comparison after the restart would prove nothing.
    ASSERT_GT(home + visitor, 0);

    game.Run("restart \n tap Continue \n expect Game in progress");
    EXPECT_EQ(game.TextOf("PlayButton"), "Resume the game");
    EXPECT_EQ(Match()->HomeTeamScore, home);
    EXPECT_EQ(Match()->VisitorTeamScore, visitor);
    EXPECT_EQ(OnFloor(2), substitute);
    EXPECT_EQ(Coached().MainDefenseStrategy, 4);

    // One of the seven timeouts was used before the restart, and the count has to survive it.
    game.Run("tap PlayButton \n expect Timeout (6 left) \n tap Timeout");
    const std::string nextSubstitute = FirstOnBench();
    game.Run("tap OnFloor2 \n tap BenchBox \n tap Bench1");
    EXPECT_EQ(OnFloor(2), nextSubstitute);
    // The double tap may skip one quarter only, from the first to the second.
    game.Run("back \n doubletap SkipQuarter");
    EXPECT_EQ(game.TextOf("Quarter"), "2nd");

    // Keeps the match alive for the checks below, as the career lets go of it when the game is
    // over.
    const auto match = Match();
    game.DoubleTap("SkipGame");
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_EQ(game.TextOf("HomeScore"), std::to_string(match->HomeTeamScore));
    game.Expect("Victory for " + match->winnerTeam()->city);
    const auto& result = dynamic_cast<GameScoreScreen&>(*game.Screens().CurrentScreen());
    EXPECT_EQ(result.Celebrates.IsOn(), match->winnerTeam()->id == Coached().id) << "a win is celebrated as it ends";
    // One game further than Day 4, and only one, although SkipGame was tapped twice.
    game.Run("tap Continue \n expect Day 5 \n restart \n tap Continue \n expect Day 5");
    EXPECT_EQ(Match(), nullptr);
}

TEST_F(LiveGame, TicksInOneChainAndOnlyWhileItRuns) {
    // The game ticks every 200 ms. Resuming after 100 ms must start a full new wait: if the old
    // chain of ticks still ran, the clock would move after another 100 ms, well within the 199.
    game.Run("tap PlayButton \n wait 100 \n tap Pause \n tap Pause");
    EXPECT_FALSE(MovesWithin(199));
    EXPECT_TRUE(MovesWithin(1));

    // A timeout tapped during a pause is not taken, so all seven are left.
    game.Run("tap Pause \n tap Timeout \n expect Timeout (7 left)");
    EXPECT_FALSE(MovesWithin(1000));
    // Skipping a quarter also ends the pause.
    game.Tap("SkipQuarter");
    EXPECT_TRUE(MovesWithin(200));

    // Leaving the screen has to stop the ticks.
    game.Back();
    EXPECT_FALSE(MovesWithin(1000));
}

TEST_F(LiveGame, TheCountdownEndsItsOwnTimeoutAndNothingElse) {
    // The timeout is ended by hand and the game then paused. Its countdown of 24 seconds would run
    // out within these 30, and must not set the paused game going.
    game.Run("tap PlayButton \n tap Timeout \n tap EndTimeout \n tap Pause");
    EXPECT_FALSE(MovesWithin(30'000));

    game.Run("tap Pause \n tap Timeout");
    EXPECT_THAT(game.TextOf("TimeLeft"), testing::MatchesRegex("2[34] sec left"));  // the figure says what it counts
    // The countdown goes on while the coach is choosing a strategy: nothing moves for 23,999 ms,
    // and the next millisecond resumes the game.
    game.Run("tap TimeoutStrategies \n tap MainOffense");
    EXPECT_FALSE(MovesWithin(23'999));
    EXPECT_EQ(game.TextOf("Countdown"), "0");
    EXPECT_TRUE(MovesWithin(1));

    // Two timeouts are used above and five here, which makes seven, so the next tap opens none.
    for (int left = 5; left > 0; --left) game.Run("tap Timeout \n tap EndTimeout");
    game.Run("tap Timeout \n expect Timeout (0 left)");
    EXPECT_FALSE(game.CanTap("EndTimeout"));
}

TEST_F(LiveGame, SkippingOvertimeDecidesTheGame) {
    game.Tap("PlayButton");
    // Overtime is set by hand, and one tick of 200 ms brings it to the screen.
    Match()->CurrentQuarter = BasketballGame::OVERTIME;
    game.Wait(200);
    EXPECT_EQ(game.TextOf("Quarter"), "OT");
    game.Tap("SkipQuarter");
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
}

TEST_F(LiveGame, ALineOfCommentaryStaysItsTimeAndIsNotTalkedOver) {
    IOnCourtPersonaEngine* commentator = BasketballDataContainer::Instance().getOnFieldPersonaEngine();
    ASSERT_NE(commentator, nullptr);
    // A block does not always get a line, so it is reported until the commentator has something to
    // say. The blocker's name makes the line recognisable, and tapping the tab refreshes the
    // screen while the game is paused.
    const auto reportBlockBy = [&](const std::string& name) {
        BasketballPlayer& blocker = *Coached().ListPlayers[0];
        blocker.name = name;
        while (commentator->GetTextToDisplay().empty()) commentator->OnBlock(*Coached().ListPlayers[1], blocker);
        game.Tap("TeamTab0");
    };
    // Gives any earlier line time to run out before the first block.
    game.Run("tap PlayButton \n tap Pause \n wait 3000");

    reportBlockBy("Firstblock");
    game.Wait(2400);
    // After 2,400 ms the first line still stands. At 2,750 ms it has had its time and the third
    // shows; the second is dropped, not shown late.
    reportBlockBy("Secondblock");
    EXPECT_THAT(game.TextOf("Commentary"), HasSubstr("Firstblock"));
    game.Wait(350);
    reportBlockBy("Thirdblock");
    EXPECT_THAT(game.TextOf("Commentary"), HasSubstr("Thirdblock"));
}

TEST_F(LiveGame, ATabShowsItsTeamAtOnceEvenWhilePaused) {
    // No tick redraws a paused game, so the tap itself has to.
    game.Run("tap PlayButton \n tap Pause \n tap TeamTab0");
    EXPECT_THAT(game.TextOf("Player0"), HasSubstr(Match()->HomeTeam->ListPlayers[0]->name));
    game.Tap("TeamTab1");
    EXPECT_THAT(game.TextOf("Player0"), HasSubstr(Match()->VisitorTeam->ListPlayers[0]->name));
}

TEST_F(LiveGame, AStreetGameAgainstTheBenchListsBothFivesAndLeavesNoTrace) {
    constexpr int OWN_BENCH = 1;
    Open("Game", BlacktopArgs{OWN_BENCH});
    EXPECT_FALSE(game.CanTap("SkipQuarter"));
    EXPECT_FALSE(game.CanTap("Timeout"));
    game.Wait(2000);
    // A street game under way must not become the career's current game, or it could be saved and
    // resumed as one.
    EXPECT_EQ(Match(), nullptr);

    game.Wait(120'000);
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_FALSE(game.CanTap("Summary"));
    // The bench plays under the coach's city, so the winner is named by its team name.
    const auto& result = dynamic_cast<GameScoreScreen&>(*game.Screens().CurrentScreen());
    // Either side can win, so both names are accepted.
    EXPECT_THAT(result.WinningTeamLabel.Text(),
                testing::AnyOf("Victory for " + Coached().name, std::string("Victory for Bench")));
    for (const char* tab : {"TeamTab0", "TeamTab1"}) {
        game.Tap(tab);
        // Five players a side are rows 0 to 4.
        EXPECT_TRUE(game.CanTap("Player4"));
        EXPECT_FALSE(game.CanTap("Player5"));
    }
    // Still Day 4: the street game has not used up the day.
    game.Run("tap Player0 \n tap Continue \n expect Day 4");
}

TEST_F(LiveGame, AStreetSideOfPickupPlayersWearsItsOwnLogoOnBothScreens) {
    constexpr int LEAGUE_BALLERS = 2;
    const auto logos = [this] {
        // The live screen and the result screen are both scoreboards, so one cast serves for the
        // two.
        auto& screen = dynamic_cast<ScoreboardScreen&>(*game.Screens().CurrentScreen());
        return std::pair{screen.HomeTeamLogo.property("source").toString().toStdString(),
                         screen.VisitorTeamLogo.property("source").toString().toStdString()};
    };
    Open("Game", BlacktopArgs{LEAGUE_BALLERS});
    game.Wait(2000);
    // Checks the logos during the game first, then waits for its end and checks the same on the
    // result.
    for (const bool isOver : {false, true}) {
        if (isOver) game.Wait(120'000);
        ASSERT_EQ(game.Screen(), isOver ? "GameScoreScreen" : "GameScreen");
        const auto [home, visitor] = logos();
        EXPECT_THAT(home, HasSubstr(TeamUiUtils::GetTeamLogo(Coached().logo)));
        EXPECT_THAT(visitor, HasSubstr(TeamUiUtils::GetTeamLogo("kites")));
    }
}

TEST_F(LiveGame, AnOnlineResultAddsUpEachSide) {
    // A deep copy can be renamed without touching the coach's own team, though both keep the same
    // id.
    const auto opponent = serial::DeepCopy(League().getTeamById(Coached().id));
    opponent->city = "Elsewhere";
    const auto score = std::make_shared<BasketballGameScore>(Coached().id, opponent->id);
    score->finalHomeTeamScore = 4;
    score->finalVisitorTeamScore = 9;
    // One miss here and two hits below make 2 of 3, shown as 66%: the fraction is cut off, not
    // rounded.
    score->HomeTeamStats[Coached().ListPlayers[0]->id].twoPointsFGAttempts = 1;
    BasketGameStats& scorer = score->HomeTeamStats[Coached().ListPlayers[1]->id];
    scorer.twoPointsFGAttempts = scorer.twoPointsFGMade = 2;

    Open("GameScore", GameScoreArgs{.MpGameScore = score, .MpTeam = opponent});
    // The visitors have a final score but no player figures, so their list is empty while their
    // total still reads 9.
    game.Run("expect Victory for Elsewhere \n expect 2/2 \n tap TeamTab1 \n expect Nobody on this roster");
    game.Run("tap Summary \n tap Summary \n tap Summary");
    // Totals without a single attempt read 0% instead of dividing by zero.
    EXPECT_EQ(game.TextOf("HomeTotal1"), "66%");
    EXPECT_EQ(game.TextOf("HomeTotal2"), "0%");
    EXPECT_EQ(game.TextOf("VisitorTotal0"), "9");
    // Opening the summary repeatedly must not add rows: the last one is number 7 at most.
    EXPECT_ANY_THROW(game.TextOf("HomeTotal8"));
}

}  // namespace
}  // namespace torvek
