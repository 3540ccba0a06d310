/*
 * Declares the report screen. Its update methods each fill one group of views from the stadium,
 * and the two clicks confirm the prices sheet and build the extension.
 */
#pragma once

#include "ui/franchise/stadium/StadiumBaseScreen.h"
#include "ui/franchise/stadium/StadiumPricesSheet.h"

namespace torvek {

// The stadium's figures, its places in the league, and the offer of an extension.
class StadiumReportScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    VIEW(Label, AttendanceLastGame);
    VIEW(Label, AttendanceAverage);
    VIEW(Label, AttendanceSeasonTicketHolders);
    VIEW(Label, MoneyEarned);
    VIEW(Label, RankingsAttendanceLabel);
    VIEW(Label, RankingsFoodLabel);
    VIEW(Label, RankingsTicketHolderLabel);
    VIEW(Label, RankingsShoppingLabel);
    VIEW(Group, StadiumExtensionCard);
    VIEW(Picture, ExtendedArena);
    VIEW(Label, StadiumExtensionLabel);
    VIEW(Group, StadiumExtensionBuildButton);
    VIEW(StadiumPricesSheet, StadiumPricesSheet);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnValidatePricesClick();
    // Builds without a further dialog, and closes the screen on success. The button that leads
    // here is shown only in the offseason and with enough money.
    Q_INVOKABLE ACTS void OnExtensionBuildClick();

private:
    void updateAttendanceUi();
    void updateRankingsUi();
    void updateMoneyUi();
    void updateExtensionUi();
};

}  // namespace torvek
