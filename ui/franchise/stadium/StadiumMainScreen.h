/*
 * Declares the stadium's home screen, with its views grouped by section: header, upgrade, last
 * game, shops and events. The clicks that open a sheet only prepare it, and their OnValidate
 * counterparts spend the money. The private update methods only draw, so they can be run again at
 * will.
 */
#pragma once

#include "ui/franchise/stadium/StadiumBaseScreen.h"
#include "ui/franchise/stadium/StadiumRenameDialog.h"

namespace torvek {

// The coach's stadium at a glance, and the way to everything that he can do with it.
class StadiumMainScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    // Opacity of the add button while an event is already booked; it returns to 1 once none is.
    static constexpr double ALPHA_DISABLED = 0.7;

    VIEW(Picture, Arena);
    VIEW(Label, StadiumName);
    VIEW(Progress, LevelStars);

    VIEW(Label, CurrentBonusValue);
    VIEW(Group, UpgradeButton);
    VIEW(GameBottomSheet, UpgradeDialog);
    VIEW(Picture, UpgradedArena);
    VIEW(Label, UpgradeValidateButton);

    VIEW(Label, LastGameResult);
    VIEW(Label, AttendanceLabel);
    VIEW(Progress, SeatsTaken);
    VIEW(Label, LastGameMoneyLabel);

    VIEW(Label, ShopSubtitle);
    VIEW(Label, ShopHint);
    VIEW(Rows, ShopSpots);
    VIEW(Group, UnlockSpotButton);
    VIEW(GameBottomSheet, UnlockSpotSheet);
    VIEW(Label, UnlockSpotHint);
    VIEW(Group, UnlockSpotValidateButton);

    VIEW(Picture, EventImage);
    VIEW(Label, EventsHint);
    VIEW(Group, AddEventButton);

    VIEW(StadiumRenameDialog, StadiumRenameDialog);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnUpgradeClick();
    Q_INVOKABLE ACTS void OnValidateUpgradeClick();
    Q_INVOKABLE void OnReportClick() { LoadScreen("Stadium/StadiumReportScreen"); }
    Q_INVOKABLE void OnAddShopClick();
    Q_INVOKABLE void OnAddDecorationClick();
    Q_INVOKABLE void OnUnlockShopSpotClick();
    Q_INVOKABLE ACTS void OnValidateUnlockShopSpotClick();
    Q_INVOKABLE void OnAddEventClick();

private:
    // Redraws all sections; to be called after anything that changes the stadium's name, size,
    // money or spots.
    void UpdateUi();
    void UpdateHeaderUi();
    void UpdateBonusUi();
    void UpdateAttendanceUi();
    void UpdateShopsUi();
    void UpdateEventsUi();
    std::string DescribeLastGame() const;
};

}  // namespace torvek
