/*
 * Taps through the saga maps list, a map and its level preview against a scripted server, then
 * checks the screens' text together with the saga progression and the wallet. Tests write a run
 * into the progression and items into the wallet first, then open the map screen on that state.
 * The scripted server can delay or refuse the game call and counts the calls it gets, which tells
 * a game that was played from one that was merely counted as won.
 */
#include <array>
#include <cmath>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "tests/support/HeldCareer.h"
#include "tests/ui/online/support/OnlineTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/online/saga/MpSagaMapScreen.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

// The constructor leaves the game on the hub, where the SagaMaps button is. Whatever a test puts
// into the progression or the wallet should be in place before it taps on to the screen that shows
// it.
class MpSaga : public OnlineTest {
protected:
    MpSaga() { OpenHub(); }

    // Looked up in the live profile at each call and returned by reference, so a test's writes
    // reach the same object that the screens read.
    static SagaProgression& Saga() { return *DataContainer::Instance().GetGlobalPlayerProfile()->SagaProgression; }
    static EconomicsEngine& Wallet() { return EconomicsEngine::GetInstance(); }

    // The map screen of map 0, with the run at that level and series.
    void OpenMapAt(int level, int wins = 0, int losses = 0) {
        // StartMap goes first: the level and series written after it stand, whatever it sets for a
        // fresh run.
        Saga().StartMap(0);
        Saga().CurrentSagaMapLevelId = level;
        Saga().CurrentSeriesWins = wins;
        Saga().CurrentSeriesLoses = losses;
        game.Tap("SagaMaps");
        game.Tap("JoinMap");
        // A fatal assertion leaves only this helper, so after a failure here the calling test
        // still runs on.
        ASSERT_EQ(game.Screen(), "MP/MpSagaScreen");
    }

    // The star marks lit on the result panel.
    int ShownStars() {
        // The cast to a reference throws when another screen is current, so this may be called
        // only while the map screen is on top.
        auto& screen = dynamic_cast<MpSagaMapScreen&>(*game.Screens().CurrentScreen());
        // The property is a share of three stars. One star as 0.333 gives 0.999, which rounding
        // takes to 1 where a plain cast would give 0.
        return static_cast<int>(std::lround(screen.ResultPanel.Stars.property("fraction").toDouble() * 3));
    }
};

TEST_F(MpSaga, TheMapsListOffersOnlyWhatCanBeEnteredAndWrapsAround) {
    game.Tap("SagaMaps");
    const struct {
        const char* map;
        const char* button;
    } idle[] = {{"Harbor Circuit", "Start this map"},
                {"Blacktop Run", "Locked"},
                {"Summit Trail", "Locked"},
                {"Harbor Circuit", "Start this map"}};
    // The fourth row is the first map again: three taps on NextMap have gone round the three maps.
    for (const auto& [map, button] : idle) {
        EXPECT_EQ(game.TextOf("MapName"), map);
        EXPECT_EQ(game.TextOf("JoinMap"), button);
        game.Tap("NextMap");
    }
    // The loop tapped NextMap four times, so the second map is shown now. One step back gives the
    // first, and the next wraps round to the last.
    game.Tap("PreviousMap");
    game.Tap("PreviousMap");
    EXPECT_EQ(game.TextOf("MapName"), "Summit Trail");

    // With map 0 running, an unlocked map 1 stays closed until the run ends.
    Saga().CurrentSagaMapProgression = 1;
    Saga().StartMap(0);
    // The run was started behind the open list, so the list is left and entered again before its
    // text is checked.
    game.Back();
    game.Tap("SagaMaps");
    EXPECT_EQ(game.TextOf("MapName"), "Harbor Circuit");
    EXPECT_EQ(game.TextOf("JoinMap"), "Continue this map");
    game.Tap("NextMap");
    EXPECT_EQ(game.TextOf("JoinMap"), "Locked");
    EXPECT_FALSE(game.CanTap("JoinMap"));
}

TEST_F(MpSaga, AutoWinFinishesASeriesPaysItAndShowsItsStars) {
    Wallet().AddItemToWallet("autowin");
    // At 2-0 a single counted win makes it 3-0, which ends the series and earns all three stars.
    OpenMapAt(0, 2, 0);
    game.Tap("Level0");
    game.Tap("UseAutoWin");
    EXPECT_TRUE(game.Shows("The game is counted as won."));
    EXPECT_EQ(game.TextOf("ResultTitle"), "Series won!");
    EXPECT_EQ(ShownStars(), 3);
    // The reward's digits are scrambled while they count up, so the text is read only after the
    // animation's full length and a little more.
    game.Wait(MpSagaMapScreen::REWARD_ANIMATION_MS + 100);
    EXPECT_EQ(game.TextOf("ResultReward"), "+100");
    EXPECT_EQ(Wallet().GetItemsCount("autowin"), 0);
    EXPECT_EQ(Wallet().GetCurrencyAmount("ST"), 100);
    EXPECT_EQ(Saga().CurrentSagaMapLevelId, 1);
    EXPECT_EQ(server.CountOf("PlaySagaGame"), 0);  // nothing was played

    game.Tap("CloseResult");
    EXPECT_EQ(game.Screen(), "MP/MpSagaScreen");
    // Seven levels, 0 to 6, with three stars each make the 21.
    EXPECT_EQ(game.TextOf("SagaStars"), "3/21 stars");
}

// The scrambled digits are a show: they draw nothing of the career's, so they run while a worker holds its dice.
TEST_F(MpSaga, TheRewardCountsUpWhileAWorkerHoldsTheCareersDice) {
    Wallet().AddItemToWallet("autowin");
    OpenMapAt(0, 2, 0);
    game.Tap("Level0");
    game.Tap("UseAutoWin");  // the count begins
    // The hold begins after the tap has been handled, so it covers the count and not the auto-win
    // that started it.
    HeldCareer day;
    game.Wait(MpSagaMapScreen::REWARD_ANIMATION_MS + 100);
    day.Release();
    EXPECT_EQ(game.TextOf("ResultReward"), "+100");
}

// The game is played with the coach's team and its dice, and paid into the wallet: a reply that lands while a worker
// holds the career waits for it.
TEST_F(MpSaga, AGameWhoseReplyLandsWhileAWorkerHoldsTheCareerIsPlayedOnceItIsBack) {
    OpenMapAt(0);
    // The reply is parked until AnswerWaitingCalls, which lets the test take hold of the career
    // between the request and its answer.
    server.Set("PlaySagaGame", Answer::Later);
    game.Tap("Level0");
    game.Tap("PlayLevel");
    HeldCareer day;
    server.AnswerWaitingCalls();
    game.Settle();
    // The reply has landed by now, yet no game is counted as long as the career is held.
    EXPECT_EQ(Saga().CurrentSeriesWins + Saga().CurrentSeriesLoses, 0);
    day.Release();
    game.Settle();
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_EQ(Saga().CurrentSeriesWins + Saga().CurrentSeriesLoses, 1);
    // Waiting for the career must not send the request again, as each one costs saga energy.
    EXPECT_EQ(server.CountOf("PlaySagaGame"), 1);
}

TEST_F(MpSaga, HelpIsRefusedForTheLevelBeingPlayedWhicheverLevelIsPreviewed) {
    for (const char* item : {"autowin", "easy_mode", "reset"}) Wallet().AddItemToWallet(item);
    OpenMapAt(6);        // the boss
    game.Tap("Level0");  // an earlier level, previewed
    // Level 0 is on show but level 6 is being played, and easy mode is judged by the latter.
    // Auto-win is refused for the preview itself, and reset because the series stands at 0-0.
    game.Tap("UseEasyMode");
    EXPECT_TRUE(game.Shows("Easy mode does not work on hard, extreme or boss levels."));
    game.Tap("UseAutoWin");
    EXPECT_TRUE(game.Shows("Items help on the level being played, the first one not yet won."));
    game.Tap("UseReset");
    EXPECT_TRUE(game.Shows("The series has not started yet: there is nothing to reset."));
    for (const char* item : {"autowin", "easy_mode", "reset"}) EXPECT_EQ(Wallet().GetItemsCount(item), 1) << item;

    game.Back();
    game.Tap("Level6");
    // With the boss level itself previewed, auto-win gets past the check on the level and meets
    // the one on its difficulty.
    game.Tap("UseAutoWin");
    EXPECT_TRUE(game.Shows("Auto-win does not work on hard, extreme or boss levels."));
    EXPECT_EQ(Wallet().GetItemsCount("autowin"), 1);
    EXPECT_EQ(Saga().CurrentSeriesWins, 0);
}

TEST_F(MpSaga, AnItemThatIsNotHeldSaysSo) {
    // One win is on the board, so that reset can be refused only because none is held.
    OpenMapAt(0, 1, 0);
    game.Tap("Level0");
    for (const char* item : {"UseAutoWin", "UseEasyMode", "UseLegend", "UseReset"}) {
        game.Tap(item);
        EXPECT_TRUE(game.Shows("You hold none of these yet: the saga shop sells them.")) << item;
    }
    EXPECT_EQ(Saga().CurrentSeriesWins, 1);
}

// The word on an item stands clear of the sheet, so that the next item can be tapped while it is read.
TEST_F(MpSaga, AnItemsToastLeavesEveryControlOfThePreviewInView) {
    // The comparisons are strict, so boxes that merely touch do not overlap: one that ends at y 40
    // is clear of one that begins there.
    const auto overlaps = [](const test::Driver::Box& a, const test::Driver::Box& b) {
        return a.x < b.Right() && b.x < a.Right() && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const std::array items{"UseAutoWin", "UseEasyMode", "UseLegend", "UseReset"};
    OpenMapAt(0, 1, 0);
    game.Tap("Level0");
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        game.Resize(width, height);
        // The wallet holds none of the items, so each tap brings up a toast and leaves the buttons
        // as they were.
        for (const char* item : items) {
            game.Run("wait 4000");  // the toast before has gone
            game.Tap(item);
            const auto toast = game.BoxOf("Toast");
            for (const char* control : {"UseAutoWin", "UseEasyMode", "UseLegend", "UseReset", "PlayLevel"}) {
                EXPECT_FALSE(overlaps(toast, game.BoxOf(control))) << width << " " << item << " over " << control;
            }
        }
    }
}

TEST_F(MpSaga, AGameSpendsEnergyUsesTheItemsSetForItAndLeavesTheCareerAlone) {
    // Found by id each time, so the second reading is of the team that the season holds after the
    // game, even if the object was replaced.
    const auto coachTeam = [this] {
        return BasketballDataContainer::Instance().GetSeason()->getTeamById(CoachTeamId());
    };
    const std::string before = JsonConverter::ToJson(*coachTeam());
    Wallet().AddItemToWallet("legend");
    Wallet().AddItemToWallet("easy_mode");
    OpenMapAt(0);
    game.Tap("Level0");
    game.Tap("UseLegend");
    game.Tap("UseEasyMode");
    // The wallet has no legend left, yet the word is that it is already set: that check comes
    // before the one on what is held.
    game.Tap("UseLegend");  // once a game
    EXPECT_TRUE(game.Shows("That one is already set for the next game."));
    EXPECT_EQ(Wallet().GetItemsCount("legend"), 0);
    EXPECT_EQ(Wallet().GetItemsCount("easy_mode"), 0);
    EXPECT_EQ(game.TextOf("UseLegend"), "Legend Set for the next game");

    game.Tap("PlayLevel");
    game.Wait(500);
    ASSERT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_EQ(Saga().CurrentSeriesWins + Saga().CurrentSeriesLoses, 1);
    // The account starts each test with 10 saga energy, and one game takes 1.
    EXPECT_EQ(server.account.SagaEnergy, 9);
    EXPECT_EQ(JsonConverter::ToJson(*coachTeam()), before);
    game.Back();
    game.Tap("Level0");
    // The items were set for one game, so the next preview must start without them.
    EXPECT_FALSE(game.Shows("Set for the next game"));
}

TEST_F(MpSaga, ALostSeriesEndsTheRunAndTheMapCanBeStartedAgain) {
    // The strongest club of the last map, one game from winning its best of seven.
    Saga().CurrentSagaMapProgression = 2;
    Saga().StartMap(2);
    Saga().CurrentSagaMapLevelId = 6;
    // A fourth loss decides a best of seven, so this one game ends the series and the run with it.
    Saga().CurrentSeriesLoses = 3;
    game.Tap("SagaMaps");
    game.Tap("JoinMap");
    game.Tap("Level6");
    game.Tap("PlayLevel");
    game.Wait(500);
    game.Back();
    ASSERT_EQ(game.TextOf("ResultTitle"), "Series lost");
    EXPECT_EQ(ShownStars(), 0);
    // A reward is written with a leading plus, as in "+100", so no plus on the screen means that
    // none is shown.
    EXPECT_FALSE(game.Shows("+"));
    EXPECT_EQ(Wallet().GetCurrencyAmount("ST"), 0);

    game.Tap("CloseResult");
    EXPECT_EQ(game.Screen(), "MP/MpSagaMapsScreen");
    EXPECT_EQ(game.TextOf("MapName"), "Harbor Circuit");  // no map runs: the first is shown
    // One step back from the first map wraps to the last, which is open to a new run because the
    // map progression is still 2.
    game.Tap("PreviousMap");
    EXPECT_EQ(game.TextOf("JoinMap"), "Start this map");
}

TEST_F(MpSaga, AGameThatCannotBePlayedCountsNothing) {
    OpenMapAt(0);
    // For this call a refusal comes with status 200 and `success` false, so the client has to read
    // the reply to notice it.
    server.Set("PlaySagaGame", Answer::Refusal);
    game.Tap("Level0");
    Press("PlayLevel");
    EXPECT_TRUE(game.Shows("The game could not be played. Please try again later."));
    EXPECT_TRUE(HasLoggedAFailure());
    EXPECT_EQ(Saga().CurrentSeriesWins + Saga().CurrentSeriesLoses, 0);
    EXPECT_TRUE(game.CanTap("Level0"));  // the cover is gone
}

}  // namespace
}  // namespace torvek::test
