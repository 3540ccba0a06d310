/*
 * Declares the views and tap handlers of the franchise tab, with the handlers marked Q_INVOKABLE
 * so that the template can call them by name. Plain jumps to a screen are written inline here,
 * while handlers that consult game state first are only declared.
 */
#pragma once

#include "ui/franchise/daily_bonus/DailyBonusView.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/widgets/BottomView.h"

namespace torvek {

// The tab from which the franchise is managed. A tile that needs no check and no argument names its screen in the
// template.
class ClubhouseScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(torvek::BottomView, BottomView);
    VIEW(Picture, TeamHeaderImage);
    VIEW(Picture, TeamHeaderLogo);
    VIEW(Label, TeamName);
    VIEW(DailyBonusView, DailyBonusView);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnFrontOfficeClick() { LoadScreen("Clubhouse/FrontOfficeScreen"); }
    Q_INVOKABLE void OnRosterClick();
    // LineupScreen also serves the roster tile, and the arguments tell the two uses apart. No team
    // id is set here, so that field keeps its default.
    Q_INVOKABLE void OnFreeAgentsClick() { LoadScreen("LineupScreen", LineupArgs{.IsFreeAgents = true}); }
    Q_INVOKABLE void OnMinorTeamClick() { LoadScreen("Clubhouse/MinorTeamScreen"); }
    Q_INVOKABLE void OnDraftClick() { OpenDraftScreen(); }
    Q_INVOKABLE void OnTradesClick();
    Q_INVOKABLE void OnStadiumClick() { LoadScreen("Stadium/StadiumMainScreen"); }
    Q_INVOKABLE void OnAwardsClick() { LoadScreen("Clubhouse/AwardsScreen"); }
    Q_INVOKABLE void OnHallOfFameClick() { LoadScreen("Clubhouse/HofScreen"); }
    Q_INVOKABLE void OnBlacktopClick();
    Q_INVOKABLE void OnRivalryClick();
    Q_INVOKABLE void OnDailyBonusClick();

private:
    void UpdateHeaderUi();
};

}  // namespace torvek
