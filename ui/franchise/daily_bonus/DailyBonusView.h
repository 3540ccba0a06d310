#pragma once

#include <memory>

#include "engine/career/DailyBonus.h"
#include "platform/os/RewardedAds.h"
#include "ui/kit/Gate.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class DailyBonusDayCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, Day);
    VIEW(Label, Points);
    VIEW(Group, Claimed);
    VIEW(Group, Legend);
};

// Claims the daily bonus if one is due, shows the cycle, and offers an ad for more points. To host it, set onGranted,
// put `DailyBonusPopup { bonus: … }` among the overlays, and call Show.
class DailyBonusView : public GamePopup, public IAdsListener {
    Q_OBJECT

public:
    VIEW(Group, BonusLayout);
    VIEW(Label, RewardLabel);
    VIEW(Picture, RewardImage);
    VIEW(Rows, DayCells);
    VIEW(Label, LegendaryPlayerLabel);
    VIEW(Label, NextBonusLabel);
    VIEW(Label, AdsButton);

    ~DailyBonusView() override;

    void Show(std::shared_ptr<Season> currentSeason, std::shared_ptr<SportsTeam> team);
    void Dismiss() override { Close(); }

    Q_INVOKABLE void OnBonusLayoutClick() { BonusLayout.SetVisible(false); }
    Q_INVOKABLE ACTS void OnWatchAdClick();
    Q_INVOKABLE void Close();

    std::function<void()> onGranted;  // the team's training points have changed

private:
    using GamePopup::Show;

    void ClaimIfDue();
    void ShowReward(const DailyBonus::Reward& reward);
    void ReportClaim(const DailyBonus::Reward& reward);
    void DrawCycle();
    void CountDown();

    void OnAdReady(std::string_view) override {}
    void OnAdError(std::string_view message) override;
    void OnAdStarted(std::string_view placementId) override;
    void OnAdFinished(std::string_view placementId, AdResult result) override;
    void PayForAd();

    std::shared_ptr<Season> season;
    std::shared_ptr<SportsTeam> coachTeam;
    double nextBonusTs = 0;
    Gate countingDown;
};

}  // namespace torvek
