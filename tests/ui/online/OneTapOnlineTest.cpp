/*
 * Checks for five controls that start an online game that two quick taps send a single call. The
 * test runs once for each pair in the list at the end: the fixture fills up energy and opens the
 * hub, Reach goes on to the control, and the fake server counts the calls.
 */
#include <chrono>
#include <string>

#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/Clock.h"
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

// A control that sends a call, and the call that it sends.
struct Call {
    std::string control;
    std::string call;
};

class OneTapOnline : public OnlineTest, public testing::WithParamInterface<Call> {
protected:
    OneTapOnline() {
        // Each case plays twice, and a call held back for want of energy would look like a tap
        // that was rightly ignored.
        server.account.Energy = server.account.ContestEnergy = server.account.SagaEnergy = 10;
        // Has to come before OpenHub, so that the hub finds a running event and offers its card.
        if (GetParam().control == "PlayEvent") OpenTheWeeksEvent();
        DrawOpponent();
        OpenHub();
    }

    void OpenTheWeeksEvent() {
        LiveEvent event;
        event.Name = "Midnight Madness";
        event.MaxEnergy = 4;
        event.IsEnabled = true;
        event.endDateTs = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() + 25h).count();
        server.titleData["mp_live_event"] = JsonConverter::ToJson(event);
        Reload();
    }

    // From the hub to the control, each time.
    void Reach() {
        const std::string& control = GetParam().control;
        if (control == "PlayFriendly") game.Type("FriendTag", "pal12345");
        if (control == "PlayEvent") game.Run("tap LiveEventCard \n wait 100");
        if (control == "PlayLevel") {
            auto& saga = *DataContainer::Instance().GetGlobalPlayerProfile()->SagaProgression;
            // Starts a map only if none is under way. The level is read from the progress at each
            // visit, because the first game may have moved it on.
            if (saga.CurrentSagaMapId == SagaProgression::NONE) saga.StartMap(0);
            game.Run("tap SagaMaps \n tap JoinMap \n tap Level" + std::to_string(saga.CurrentSagaMapLevelId));
        }
    }

    // Ends only at the hub, so the hub must lie below the current screen.
    void BackToTheHub() {
        while (game.Screen() != "MP/MpDashboardScreen") game.Back();
    }
};

TEST_P(OneTapOnline, TwoTapsCloseTogetherSendOneCall) {
    const Call& control = GetParam();
    Reach();
    game.DoubleTap(control.control);
    // Waits half a second longer than the loading cover's delay, so that a late second call would
    // still be counted.
    game.Wait(AbstractMpScreen::LOADING_HIDE_DELAY_MS + 500);
    EXPECT_EQ(server.CountOf(control.call), 1) << "a double tap";

    BackToTheHub();
    Reach();
    game.TapsAFrameApart(control.control);
    game.Wait(AbstractMpScreen::LOADING_HIDE_DELAY_MS + 500);
    // The count runs on from the first half: one call there and one here.
    EXPECT_EQ(server.CountOf(control.call), 2) << "two taps a frame apart";
}

// The control's name becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryCall, OneTapOnline,
                         testing::Values(Call{"PlayRanked", "PlayRankedGame"}, Call{"PlayContest", "PlayContestGame"},
                                         Call{"PlayFriendly", "PlayFriendlyGame"}, Call{"PlayLevel", "PlaySagaGame"},
                                         Call{"PlayEvent", "PlayLiveEventGame"}),
                         [](const auto& call) { return call.param.control; });

}  // namespace
}  // namespace torvek::test
