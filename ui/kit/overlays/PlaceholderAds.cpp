/*
 * Runs a countdown as the ad and reports its start and then a finished or skipped result.
 */
#include "ui/kit/overlays/PlaceholderAds.h"

namespace torvek {

void PlaceholderAds::Show(std::string_view placementId) {
    if (IsVisible()) return;
    placement = placementId;
    SetVisible(true);
    CountDown();
    NotifyStarted(placement);
}

void PlaceholderAds::CountDown() {
    for (int second = 0; second < LENGTH_IN_SECONDS; ++second) {
        // The first pass shows 5 with the bar at 1 of 5, the last shows 1 with it full.
        SecondsLeft.SetText(GetString("placeholder_ad_countdown", LENGTH_IN_SECONDS - second));
        Watched.SetValue(second + 1, LENGTH_IN_SECONDS);
        co_await Delay(std::chrono::seconds(1));
    }
    End(AdResult::Finished);
}

void PlaceholderAds::End(AdResult result) {
    if (!IsVisible()) return;
    // Stops the countdown after a skip, so it can't go on to report Finished.
    CancelTasks();
    SetVisible(false);
    NotifyFinished(placement, result);
}

}  // namespace torvek

#include "moc_PlaceholderAds.cpp"
