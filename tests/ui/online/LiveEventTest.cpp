/*
 * Drives the live-event screen against the fake server: what its tiles show, how a played game is
 * reported, how a refusal and an outage end, and what becomes of an event that is over. The
 * fixture publishes one event as JSON in the server's title data before a test's body runs. A test
 * that changes the event therefore publishes it again with EndIn and calls Reload before it opens
 * the hub. The user's standing comes from the "liveEventPoints" leaderboard, which a test fills
 * itself.
 */
#include <QQuickItem>
#include <chrono>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"
#include "platform/Clock.h"
#include "tests/ui/online/support/OnlineTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;
using Answer = FakeOnline::Answer;

class MpLiveEvent : public OnlineTest {
protected:
    MpLiveEvent() {
        event.Name = "Midnight Madness";
        event.Description = "Win late, win big.";
        event.PointsLabel = "Moon points";
        event.RewardLabel = "A legend for the top ten";
        event.Color = "#7a5cf0";
        event.MaxEnergy = 4;
        event.IsEnabled = true;
        // EndIn serializes the fields set above, so it has to follow them, and Reload has to
        // follow EndIn to find the event in the title data.
        EndIn(25h);
        Reload();
        DrawOpponent();
    }

    // Sets the end relative to Clock::Now(), in whole seconds, and publishes the entire event. Any
    // other changed field reaches the server only through this call too. A negative time makes an
    // event that is already over.
    void EndIn(std::chrono::seconds left) {
        event.endDateTs = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() + left).count();
        server.titleData["mp_live_event"] = JsonConverter::ToJson(event);
    }

    // Works only while the event runs, as the way in is its card in the hub and a finished event
    // has none.
    void OpenEvent() {
        OpenHub();
        game.Tap("LiveEventCard");
        game.Wait(100);
    }

    // The test's own copy; the server holds just the JSON that EndIn last made of it.
    LiveEvent event;
};

TEST_F(MpLiveEvent, ShowsTheEventItsTimeLeftAndTheUsersStanding) {
    DovrinUser self = server.account;
    // Second behind the opponent with 340 points: the tiles turn the 2 into "2nd" and put the
    // event's own label after the score.
    self.Rank = 2;
    self.Score = 340;
    server.leaderboards["liveEventPoints"] = {server.opponent, self};
    OpenEvent();
    ASSERT_EQ(game.Screen(), "MP/MpLiveEventScreen");
    EXPECT_EQ(game.TextOf("EventTitle"), "Midnight Madness");
    EXPECT_EQ(game.TextOf("EventEnd"), "Ends in 1d 01:00:00");
    EXPECT_THAT(game.TextOf("EventPoints"), testing::StartsWith("340 Moon points"));
    EXPECT_THAT(game.TextOf("EventRank"), testing::StartsWith("2nd"));
    EXPECT_THAT(game.TextOf("EventEnergy"), testing::StartsWith("3/4"));

    // Of the 25 hours, 24 hours and one minute pass, which leaves 59:00. The wait lets the
    // countdown run on, so the minutes read 58 and the seconds are left open.
    Clock::Advance(24h + 60s);
    game.Wait(1'000);
    EXPECT_THAT(game.TextOf("EventEnd"), testing::StartsWith("Ends in 00:58:"));
}

// No points is no place, though the leaderboard puts everyone level first; points below none keep their place. An
// event that names no maximum energy shows what is held.
TEST_F(MpLiveEvent, NoPointsIsNoRankAndNoMaximumIsNoShareOfNothing) {
    event.MaxEnergy = 0;
    // Called for its publishing: the end stays at 25 hours, but the new maximum is not in the
    // title data until the event is serialized again.
    EndIn(25h);
    Reload();
    DovrinUser self = server.account;
    self.Rank = 1;
    self.Score = 0;
    server.leaderboards["liveEventPoints"] = {self, server.opponent};
    OpenEvent();
    ASSERT_EQ(game.Screen(), "MP/MpLiveEventScreen");
    EXPECT_THAT(game.TextOf("EventRank"), testing::StartsWith("–"));
    EXPECT_THAT(game.TextOf("EventPoints"), testing::StartsWith("0 Moon points"));
    EXPECT_THAT(game.TextOf("EventEnergy"), testing::StartsWith("3"));
    EXPECT_THAT(game.TextOf("EventEnergy"), testing::Not(testing::HasSubstr("/")));

    game.Back();
    // The rank stays 1 and only the score changes, so the place that now appears depends on the
    // score alone.
    self.Score = -20;
    server.leaderboards["liveEventPoints"] = {self, server.opponent};
    game.Tap("LiveEventCard");
    game.Wait(100);
    EXPECT_THAT(game.TextOf("EventRank"), testing::StartsWith("1st"));
    EXPECT_THAT(game.TextOf("EventPoints"), testing::StartsWith("-20 Moon points"));
}

TEST_F(MpLiveEvent, EveryTileReadsWholeOnAPhoneAndATablet) {
    event.PointsLabel = "Event points";
    EndIn(25h);
    Reload();
    OpenEvent();
    // Returns the words that were cut, so that a failure names them. An item without a "truncated"
    // property gives an invalid QVariant, which reads as false, so children of any kind can be
    // asked.
    const auto cutTexts = [this](const char* tile) {
        const auto* item = game.Screens().CurrentTemplate()->findChild<QQuickItem*>(tile);
        std::vector<std::string> cut;
        for (const QQuickItem* text : Require(item, tile).findChildren<QQuickItem*>()) {
            if (text->property("truncated").toBool()) cut.push_back(text->property("text").toString().toStdString());
        }
        return cut;
    };
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        game.Resize(width, height);
        for (const char* tile : {"EventPoints", "EventRank", "EventEnergy"}) {
            EXPECT_THAT(cutTexts(tile), testing::IsEmpty()) << tile << " at " << width;
        }
    }
}

TEST_F(MpLiveEvent, AnEventGameReportsBothScoresAndLeavesTheCareerAsItWas) {
    // Looks the team up again for each comparison instead of holding a pointer across the game.
    const auto coachTeam = [this] {
        return BasketballDataContainer::Instance().GetSeason()->getTeamById(CoachTeamId());
    };
    // Comparing the JSON covers each field that is serialized, not just the ones a game is
    // expected to touch.
    const std::string before = JsonConverter::ToJson(*coachTeam());
    OpenEvent();
    game.Tap("PlayEvent");
    game.Wait(300);
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].call, "OnLiveEventGameEnded");
    EXPECT_THAT(server.hostedEvents, testing::Contains("EVENT_LIVE_EVENT_PLAY"));
    EXPECT_EQ(JsonConverter::ToJson(*coachTeam()), before);
    game.Back();
    EXPECT_THAT(game.TextOf("EventResult"), testing::HasSubstr("12"));
    EXPECT_TRUE(game.CanTap("PlayEvent"));
}

TEST_F(MpLiveEvent, WithoutEnergyOrWhenRefusedNoResultIsShown) {
    OpenEvent();
    // The refusal is set on the report of the game's end, and still no score screen may open.
    server.Set("OnLiveEventGameEnded", Answer::Refusal);
    game.Tap("PlayEvent");
    game.Wait(300);
    EXPECT_EQ(game.Screen(), "MP/MpLiveEventScreen");
    EXPECT_TRUE(game.Shows("You are out of energy"));
    EXPECT_TRUE(game.CanTap("PlayEvent"));

    // An outage reads differently from a refusal: a general message for the player, and a failure
    // in the log.
    server.SetDown();
    game.Tap("PlayEvent");
    game.Wait(300);
    EXPECT_TRUE(game.Shows("The game could not be played"));
    EXPECT_TRUE(game.CanTap("PlayEvent"));
    EXPECT_TRUE(HasLoggedAFailure());

    // The balance is the one of the last inventory, read again whenever the screen shows.
    server.isDown = false;
    server.liveEventEnergy = 0;
    // The trip to the leaderboard and back shows the screen anew, which brings in the balance of
    // 0.
    game.Tap("EventLeaderboard");
    game.Back();
    EXPECT_THAT(game.TextOf("EventEnergy"), testing::StartsWith("0/4"));
    // With no energy the tap has to end on the device. The count is compared with its value here,
    // not with zero, because the earlier taps may have sent calls.
    const int asked = server.CountOf("PlayLiveEventGame");
    game.Tap("PlayEvent");
    EXPECT_TRUE(game.Shows("You are out of energy"));
    EXPECT_EQ(server.CountOf("PlayLiveEventGame"), asked);
    TakeLoggedErrors();
}

TEST_F(MpLiveEvent, AFinishedEventShowsNoCardAndItsScreenClosesAtOnce) {
    EndIn(-1s);
    Reload();
    OpenHub();
    EXPECT_FALSE(game.CanTap("LiveEventCard"));
    // No card leads here any more, so the screen is loaded by its name; it has to give way to the
    // hub by itself.
    game.Screens().LoadScreen("MP/MpLiveEvent", false);
    game.Settle();
    game.Wait(100);
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
}

}  // namespace
}  // namespace torvek::test
