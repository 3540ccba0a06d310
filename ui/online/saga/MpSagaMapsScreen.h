#pragma once

#include <memory>

#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

class SagaProgression;
struct MpSagaMap;
struct MpSagaMaps;

// The saga maps, one card at a time: each one's stars, and the way in once it is unlocked and no other map runs.
class MpSagaMapsScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    VIEW(Group, Background);
    VIEW(Group, MapCard);
    VIEW(Picture, MapLogo);
    VIEW(Label, MapName);
    VIEW(Label, MapSubtitle);
    VIEW(Label, StarsLabel);
    VIEW(Label, JoinButton);
    VIEW(Group, LockIcon);
    VIEW(Label, EnergyLabel);
    VIEW(Label, TokenLabel);
    VIEW(Label, PageLabel);

    MpSagaMapsScreen();

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void UpdateUi();
    Q_INVOKABLE void OnNextClick() { ChangeSelectedFranchise(1); }
    Q_INVOKABLE void OnPreviousClick() { ChangeSelectedFranchise(-1); }
    void ChangeSelectedFranchise(int bonus);
    Q_INVOKABLE ACTS void OnJoinClick();
    Q_INVOKABLE void OnShopClick();

    const MpSagaMaps& SagaMaps;
    const MpSagaMap* currentMap = nullptr;
    std::shared_ptr<SagaProgression> sagaProgression;

private:
    void Refresh();
    bool CanJoin() const;
};

}  // namespace torvek
