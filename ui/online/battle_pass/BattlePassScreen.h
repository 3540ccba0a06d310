#pragma once

#include <memory>

#include "online/battle_pass/BattlePass.h"
#include "ui/online/base/AbstractMpScreen.h"
#include "ui/online/battle_pass/BattlePassView.h"

namespace torvek {

class BattlePassProgression;
struct MpTournament;

// The week's pass: the experience that the server counts, and the free and premium tracks to claim rewards from.
class BattlePassScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;

    VIEW(Label, Title);
    VIEW(Label, LevelLabel);
    VIEW(Label, XpLabel);
    VIEW(Progress, XpProgress);
    VIEW(Label, BattlePassMessage);
    VIEW(Dropdown, Tracks);  // the premium track first
    VIEW(BattlePassView, FreeView);
    VIEW(BattlePassView, PremiumView);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void UpdateUi();
    Q_INVOKABLE void OnFreePassClick();
    Q_INVOKABLE void OnPremiumPassClick();
    void OnClaimReward(BattlePassStep step, bool isPremium);

    std::shared_ptr<BattlePassProgression> battlePassProgression;
    std::shared_ptr<MpTournament> currentTournament;
    bool isClaimingReward = false;

private:
    void CloseAsExpired();
    void ShowTrack(bool isPremium);
};

}  // namespace torvek
