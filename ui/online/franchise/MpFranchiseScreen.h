#pragma once

#include <memory>

#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

class MpTournament;

// One franchise: its name, motto and badge and its contest wins this week; a member may leave it while their points
// are low.
class MpFranchiseScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr int MAX_POINTS_TO_LEAVE_FRANCHISE = 25;

    VIEW(Label, Name);
    VIEW(Label, ContestWins);
    VIEW(Label, Motto);
    VIEW(Picture, Logo);
    VIEW(Group, MenuButton);
    VIEW(Group, DiscussionButton);  // the makers' discussion page, when the settings name one
    VIEW(GameBottomSheet, LeaveSheet);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnLeaveFranchiseClick();
    Q_INVOKABLE ACTS void OnValidateLeaveFranchise();
    Q_INVOKABLE void OnDiscussionClick();

    int GetFranchiseContestWins() const;

private:
    void UpdateUi();

    const MpFranchise* franchise = nullptr;
    std::shared_ptr<MpTournament> currentTournament;
};

}  // namespace torvek
