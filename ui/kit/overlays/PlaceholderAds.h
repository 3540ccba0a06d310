#pragma once

#include <string>

#include "platform/os/RewardedAds.h"
#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// Stands in for an ad network: a card over the whole window that counts down, and can be skipped. Drawn by
// PlaceholderAd.qml while it is visible.
class PlaceholderAds : public QuorvelComponent, public RewardedAds {
    Q_OBJECT

public:
    static constexpr int LENGTH_IN_SECONDS = 5;

    VIEW(Label, SecondsLeft);
    VIEW(Progress, Watched);

    PlaceholderAds() { SetVisible(false); }

    void Initialize(std::string_view, bool) override { NotifyReady(REWARDED_VIDEO); }
    void Show(std::string_view placementId) override;

    Q_INVOKABLE void Skip() { End(AdResult::Skipped); }

private:
    void CountDown();
    void End(AdResult result);

    std::string placement;
};

}  // namespace torvek
