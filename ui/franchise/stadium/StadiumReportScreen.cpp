/*
 * Shows the stadium's crowds, league places and money, and offers an extension when one can be
 * built. Arrival fills the four sections in turn from the stadium that the base screen provides.
 * Confirming the prices saves the stadium list and refreshes the money. Building an extension pays
 * through StadiumOffice and then leaves the screen.
 */
#include "ui/franchise/stadium/StadiumReportScreen.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/stadium/StadiumEngine.h"

namespace torvek {

REGISTER_SCREEN(StadiumReportScreen, "Stadium/StadiumReportScreen");

std::string_view StadiumReportScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_STADIUM_REPORT;
}

void StadiumReportScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    updateAttendanceUi();
    updateRankingsUi();
    updateMoneyUi();
    updateExtensionUi();
}

void StadiumReportScreen::updateAttendanceUi() {
    const std::vector<int>& crowds = stadium->ListSeasonAttendances;
    // Before the first game there is no last crowd, so 0 is shown; back() on an empty vector would
    // be undefined.
    AttendanceLastGame.SetText(GetString("stadium_attendance_last_game_formatter", crowds.empty() ? 0 : crowds.back()));
    AttendanceAverage.SetText(GetString("stadium_attendance_average_formatter", stadium->GetAverageAttendance()));
    AttendanceSeasonTicketHolders.SetText(
        GetString("stadium_season_ticket_holders_formatter", stadium->SeasonTicketHolders));
}

// The stadiums go from the highest figure to the lowest, in stored order among equals; one whose figure is nothing
// has no place, so a stadium with nothing built is not first in food beside the others with none.
void StadiumReportScreen::updateRankingsUi() {
    const auto showRank = [this](Label& label, const char* key, StadiumRanking ranking, double figure) {
        // The figure only decides whether there is a place to show; the place itself comes from
        // GetRank. A food rating of 0 gives a dash, while a positive one ranked third gives the
        // ordinal for 3.
        const std::string place = figure > 0 ? Strings::getOrdinalFor(StadiumOffice::GetRank(*stadium, ranking)) : "–";
        label.SetText(GetString(key, place));
    };
    showRank(RankingsAttendanceLabel, "stadium_rankings_attendance", StadiumRanking::Attendance,
             stadium->GetAverageAttendance());
    showRank(RankingsFoodLabel, "stadium_rankings_food", StadiumRanking::Food,
             stadium->GetFoodRating(StadiumEngine::GetInstance().StadiumData));
    showRank(RankingsTicketHolderLabel, "stadium_rankings_ticket_holders", StadiumRanking::TicketHolders,
             stadium->SeasonTicketHolders);
    showRank(RankingsShoppingLabel, "stadium_rankings_shopping", StadiumRanking::Shopping,
             stadium->GetShoppingRating(StadiumEngine::GetInstance().StadiumData));
}

void StadiumReportScreen::updateMoneyUi() {
    MoneyEarned.SetText(GetString("stadium_budgect_available", Strings::FormatKNumber(stadium->Money)));
}

void StadiumReportScreen::updateExtensionUi() {
    StadiumExtensionCard.SetVisible(stadium->canBuildExtension());
    // With no extension left the card is hidden, and the price and the next size's picture are not
    // asked for.
    if (!stadium->canBuildExtension()) return;

    const int price = stadium->GetExtensionPrice();
    const bool isShort = stadium->Money < price;
    // Lack of money is told first, whatever the time of year: 800 against a price of 1000 gives
    // the money message even in the offseason.
    const char* key = isShort               ? "stadium_extension_not_enough_money"
                      : season->isOffseason ? "stadium_extension_label"
                                            : "stadium_extension_label_offseason";  // says to wait for it
    StadiumExtensionLabel.SetText(GetString(key, stadium->Name, Strings::FormatKNumber(price)));
    // Needs both the money and the offseason; otherwise the label explains what is missing.
    StadiumExtensionBuildButton.SetVisible(!isShort && season->isOffseason);
    ExtendedArena.SetSprite(ArenaImage(stadium->Size + 1));
}

void StadiumReportScreen::OnValidatePricesClick() {
    StadiumPricesSheet.Hide();
    auto saving = StadiumEngine::GetInstance().StadiumContainer->SaveListStadiumsAsync();
    // The sheet is already closed while the save runs; the money is written again only once it has
    // finished.
    co_await saving;
    updateMoneyUi();
}

void StadiumReportScreen::OnExtensionBuildClick() {
    // Read before Extend, because the stadium has changed by the time the amount is reported and
    // GetExtensionPrice could then give the price of the next extension.
    const int price = stadium->GetExtensionPrice();
    if (!StadiumOffice::Extend(*stadium)) return;
    DataContainer::Instance().GetAnalyticsSender().OnStadiumMoneySpent(static_cast<float>(price));
    ToastWithTranslation("stadium_extension_success", stadium->Name);
    Finish();
}

}  // namespace torvek

#include "moc_StadiumReportScreen.cpp"
