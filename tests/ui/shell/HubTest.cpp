/*
 * Tests the hub between games: it finishes the day, waits for answers to events, recovers from a
 * day that fails, plays out the playoffs and leads through the offseason. Autopilot plays the
 * coach's game in place of the live screen and stops when the day has still to be finished.
 * Navigating to the hub then makes it do that work, which the tests check in the season, on the
 * screen and on disk.
 */
#include <algorithm>
#include <utility>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/persistence/DataSaver.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/hub/NextGameScreen.h"

namespace torvek {
namespace {

class Hub : public test::ScreenTest {
protected:
    // The cast to a reference throws if another screen is open, so a test stops there instead of
    // using the wrong screen.
    NextGameScreen& Screen() { return dynamic_cast<NextGameScreen&>(*game.Screens().CurrentScreen()); }

    // As if the coach had come back from the live game.
    void PlayGameAndReturn() {
        Autopilot::TakeOver()->PlayUntil(&Season::hasToFinishDay);
        Screen().OnNavigateTo({}, true);
        game.Settle();
    }
};

TEST_F(Hub, FinishesDaysAndWaitsForTheAnswerToAnEvent) {
    game.Autoplay("day 0");
    while (!game.CanTap("EventChoice0")) {
        const int day = Screen().season->currentDay;
        // Bounds the loop: an event has to turn up before day 59.
        ASSERT_LT(day, 59);
        PlayGameAndReturn();
        ASSERT_EQ(Screen().season->currentDay, day + 1);
    }

    // Going back does not get round the event; play is offered only after it has been answered and
    // closed.
    game.Back();
    EXPECT_FALSE(game.CanTap("PlayButton"));
    game.Run("tap EventChoice0 \n expect Close \n back");
    EXPECT_TRUE(game.CanTap("PlayButton"));
}

TEST_F(Hub, AFailedDayUncoversTheHubAndIsTriedAgainByPlay) {
    game.Autoplay("day 1");
    Autopilot::TakeOver()->PlayUntil(&Season::hasToFinishDay);
    BasketballSeason& season = *Screen().season;
    const auto games = season.GamesOfDay(1);
    // The coach's game is already played, so if it is the first of the day the second is taken.
    // The failure has to come from a game that the hub still has to play.
    const auto& unplayed = games.at(season.HasPlayedToday(games.at(0)->homeTeamId) ? 1 : 0);
    BasketballTeam& broken = *season.getTeamById(unplayed->homeTeamId);
    // Empties the team but keeps its players, so that the same day can succeed later.
    const auto roster = std::exchange(broken.ListPlayers, {});

    Screen().OnNavigateTo({}, true);
    game.Settle();
    game.Expect("The day could not be finished");
    EXPECT_FALSE(test::TakeLoggedErrors().empty());
    // A day that failed halfway must not be counted as finished.
    EXPECT_EQ(season.currentDay, 1);

    broken.ListPlayers = roster;
    game.Tap("Finish the day");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_EQ(season.currentDay, 2);
}

// Out of the playoffs, the hub plays the rest of them under one cover and saves them once, before the season's end
// shows: a kill then keeps the season as it ended.
TEST_F(Hub, PlaysTheRestOfThePlayoffsOnceTheCoachIsOutAndHasSavedThemWhenTheEndShows) {
    game.Autoplay("playoffs");
    // Thirty rounds are only a limit; the loop normally ends when the hub gives way to another
    // screen.
    for (int played = 0; played < 30 && game.Screen() == "NextGameScreen"; ++played) PlayGameAndReturn();
    ASSERT_EQ(game.Screen(), "EndSeasonScreen");
    const auto played = BasketballDataContainer::Instance().GetSeason();
    ASSERT_NE(played->playoffsChampionTeamId, DataContainer::Instance().getPlayerTeamId()) << "the coach was never out";

    // A separate saver reads the season from disk, so the checks below do not merely compare the
    // season in memory with itself.
    DataSaver disk;
    disk.SetCurrentGameId(DataContainer::Instance().GetLastGameSaveId());
    const auto saved = disk.Load<BasketballSeason>(DataContainer::PREFS_SEASON, true);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isSeasonComplete());
    EXPECT_EQ(saved->playoffsChampionTeamId, played->playoffsChampionTeamId);
    EXPECT_EQ(saved->listPlayoffsFinaleTeamIds, played->listPlayoffsFinaleTeamIds);
}

TEST_F(Hub, TakesTheCoachThroughTheOffseason) {
    game.Autoplay("offseason");
    // The season can be started only after the three weeks below have gone by.
    EXPECT_FALSE(game.CanTap("StartSeason"));
    game.Run("tap AdvanceWeek \n tap AdvanceWeek \n tap AdvanceWeek");
    EXPECT_EQ(std::ranges::count(game.Texts(), "A week has gone by."), 1) << "one toast, not one a tap";
    game.Run(R"(
        restart
        tap Continue
        expect Free agency is open
        tap StartSeason
        expect Preseason day 1
    )");
}

}  // namespace
}  // namespace torvek
