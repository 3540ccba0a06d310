/*
 * Shows the coach's stadium and opens the dialogs and screens that change it. Each section has its
 * own update method, which reads the shared stadium object, and UpdateUi runs them all on arrival
 * and after each change made here. Spending takes two steps: one click fills a dialog with the
 * price, and a second one asks StadiumOffice to carry it out. Adding a shop, a decoration or an
 * event is first checked with StadiumOffice, and the other screen loads only if the answer is
 * accepted.
 */
#include "ui/franchise/stadium/StadiumMainScreen.h"

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Strings.h"
#include "ui/franchise/stadium/StadiumCells.h"

namespace torvek {
namespace {

using StringExtensions::FromHtml;
using Strings::FormatKNumber;

const StadiumEngine& Engine() {
    return StadiumEngine::GetInstance();
}

}  // namespace

REGISTER_SCREEN(StadiumMainScreen, "Stadium/StadiumMainScreen");

std::string_view StadiumMainScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_STADIUM_MAIN;
}

void StadiumMainScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Comes after the base call and on each arrival, so the dialog edits the same stadium object
    // that this screen draws. A saved name then shows through onSaved.
    StadiumRenameDialog.SetStadium(stadium);
    StadiumRenameDialog.onSaved = [this] { UpdateUi(); };
    UpdateUi();
}

void StadiumMainScreen::UpdateUi() {
    UpdateHeaderUi();
    UpdateBonusUi();
    try {
        // Only this section is guarded. If it throws, labels already set keep their new text, the
        // rest keep their old one, and shops and events are still drawn.
        UpdateAttendanceUi();
    } catch (const std::exception& error) {
        Logger::LogException(error);  // a game day that cannot be read must not keep the coach from his shops
    }
    UpdateShopsUi();
    UpdateEventsUi();
}

void StadiumMainScreen::UpdateHeaderUi() {
    Arena.SetSprite(ArenaImage(stadium->Size));
    StadiumName.SetText(stadium->Name);
    MoneyCellLabel.SetText(PriceText(stadium->Money));
    // Size counts from zero while the stars count from one, so both ends shift by one: Size 2
    // fills 3 stars, and MAX_SIZE fills them all.
    LevelStars.SetValue(stadium->Size + 1, Stadium::MAX_SIZE + 1);
}

void StadiumMainScreen::UpdateBonusUi() {
    // One percent for each level, counted from one: Size 0 shows 1% and Size 2 shows 3%.
    CurrentBonusValue.SetText(std::to_string(stadium->Size + 1) + '%');
    UpgradeButton.SetVisible(stadium->canBuildExtension());
}

void StadiumMainScreen::UpdateAttendanceUi() {
    const bool hasPlayed = !stadium->ListSeasonAttendances.empty();
    // The description can be empty even after a game, when its record cannot be found; the label
    // is then hidden but the crowd is still shown.
    const std::string result = hasPlayed ? DescribeLastGame() : "";
    LastGameResult.SetText(result);
    LastGameResult.SetVisible(!result.empty());
    SeatsTaken.SetVisible(hasPlayed);
    // Earnings have a list of their own, so a recorded crowd does not prove that there is an entry
    // to show.
    LastGameMoneyLabel.SetVisible(hasPlayed && !stadium->ListSeasonEarnings.empty());
    // Leaves before back() is called, which is undefined on an empty vector.
    if (!hasPlayed) return AttendanceLabel.SetText(GetString("stadium_attendance_no_game"));

    const int attendance = stadium->ListSeasonAttendances.back();
    AttendanceLabel.SetText(FromHtml(GetString("stadium_attendance_formatter", attendance)));
    SeatsTaken.SetValue(attendance, stadium->GetMaxAttendance());
    // Stands for the check on the earnings list made above, which back() below relies on.
    if (!LastGameMoneyLabel.IsVisible()) return;

    const std::string earned = GetString("stadium_money_formatter", FormatKNumber(stadium->ListSeasonEarnings.back()));
    LastGameMoneyLabel.SetText(stadium->Money > 0 ? FromHtml(earned) : GetString("stadium_money_zero"));
}

// Follows the stored ids from game day to game to visiting team; each step passes null on, so a
// single test at the end covers all three. The coach's city is paired with the home score, so the
// game must be one played at home. A 101 to 96 win over Denver by a Boston team reads "Boston 101
// - Denver 96".
std::string StadiumMainScreen::DescribeLastGame() const {
    const auto day = season->GetGameDayById(stadium->LastGameGameDayId);
    const auto game = day ? day->GetGameScoreById(stadium->LastGameGamescoreId) : nullptr;
    const auto visitor = game ? season->getTeamById(game->visitorTeamId) : nullptr;
    if (!visitor) return {};
    return StringExtensions::format("{0} {1} - {2} {3}", coachTeam->city, game->getHomeTeamScore(), visitor->city,
                                    game->getVisitorTeamScore());
}

void StadiumMainScreen::UpdateShopsUi() {
    const StadiumShopList built = Engine().GetListStadiumShops(*stadium);
    const int shops = Engine().CountShops(*stadium);
    const int spots = stadium->GetMaxShopsCount();
    if (built.empty()) {
        ShopSubtitle.SetText(GetString("stadium_shops_subtitle_no_shop"));
        ShopHint.SetText(GetString("stadium_shops_no_shop"));
    } else {
        ShopSubtitle.SetText(GetString("stadium_shops_subtitle", shops, spots));
        // Names one of the built shops or decorations as an example, which needs the list to hold
        // at least one; the branch above takes the empty case.
        ShopHint.SetText(GetString("stadium_shops_hint", ListExtensions::Sample(built)->Name, stadium->Name));
    }
    // A further spot is offered only once the present ones are all taken and the stadium still has
    // some to unlock.
    UnlockSpotButton.SetVisible(shops >= spots && stadium->HasSpotsToUnlock());

    // Walks the whole list and adds the pictures of one kind, so two calls can put shops and
    // decorations on either side of the vacant spots.
    const auto addBuilt = [&](bool isDecoration) {
        for (const StadiumShop* shop : built) {
            if (shop->IsDecoration() == isDecoration)
                ShopSpots.Add<Picture>().SetSprite(StadiumShopCell::ImageOf(*shop));
        }
    };
    // The method runs again after each change, and without this the old pictures would stay in
    // front of the new ones.
    ShopSpots.Clear();
    addBuilt(false);
    // With 2 shops, 4 spots and 1 decoration, the row shows the 2 shops, 2 vacant spots and then
    // the decoration. When shops reach spots, the loop adds nothing.
    for (int spot = shops; spot < spots; ++spot) ShopSpots.Add<Picture>().SetSprite("gfx/stadium/shop_vacant");
    addBuilt(true);
}

void StadiumMainScreen::UpdateEventsUi() {
    const bool isBooked = stadium->UpcomingEvent != nullptr;
    // The coming event wins over the last one. Both may be null, in which case the hint says so
    // and the picture is that of a default event.
    const auto event = isBooked ? stadium->UpcomingEvent : stadium->LastEvent;
    const char* hintKey = isBooked ? "stadium_events_hint_coming_up" : "stadium_events_hint";
    EventsHint.SetText(event ? GetString(hintKey, event->EventAttractionName)
                             : GetString("stadium_events_hint_no_last_event"));
    // The default event is a temporary that lives until this statement ends. ImageOf returns a
    // view, so keeping its result in a variable for later use could leave it pointing at a dead
    // object.
    EventImage.SetSprite(StadiumEventCell::ImageOf(event ? *event : StadiumEvent()));
    AddEventButton.SetEnabled(!isBooked);
    AddEventButton.SetOpacity(isBooked ? ALPHA_DISABLED : 1);
}

void StadiumMainScreen::OnUpgradeClick() {
    // Previews the next size; UpdateBonusUi shows the upgrade button only while an extension can
    // be built.
    UpgradedArena.SetSprite(ArenaImage(stadium->Size + 1));
    UpgradeValidateButton.SetEnabled(stadium->IsReadyForExtension());
    UpgradeValidateButton.SetText(GetString("stadium_upgrade_price", FormatKNumber(stadium->GetExtensionPrice())));
    UpgradeDialog.Show();
}

void StadiumMainScreen::OnValidateUpgradeClick() {
    // On failure the dialog stays open and nothing is redrawn or reported.
    if (!StadiumOffice::Extend(*stadium)) return;
    UpgradeDialog.Hide();
    // Redraws before the animation, so that Arena already holds the picture of the new size when
    // it plays.
    UpdateUi();
    Arena.Play();
    SendEvent(AnalyticsConstants::EVENT_STADIUM_BUILD_EXTENSION);
}

void StadiumMainScreen::OnUnlockShopSpotClick() {
    const int price = Engine().GetShopExtraSpotPrice(*stadium);
    UnlockSpotHint.SetText(GetString("stadium_unlock_shop_spot_hint", FormatKNumber(price)));
    // Having exactly the price is enough: 500 of money enables the button for a price of 500.
    UnlockSpotValidateButton.SetEnabled(price <= stadium->Money);
    UnlockSpotSheet.Show();
}

void StadiumMainScreen::OnValidateUnlockShopSpotClick() {
    // The purchase can still be refused here, whatever the button showed; the sheet then stays
    // open under the message.
    if (!StadiumOffice::BuyExtraSpot(*stadium)) return Refuse("stadium_unlock_shop_spot_error");
    UnlockSpotSheet.Hide();
    UpdateUi();
}

void StadiumMainScreen::OnAddShopClick() {
    if (IsAccepted(StadiumOffice::CheckNewShop(*stadium))) LoadScreen("Stadium/StadiumShopsScreen");
}

void StadiumMainScreen::OnAddDecorationClick() {
    if (!IsAccepted(StadiumOffice::CheckNewDecoration(*stadium))) return;
    // Shops and decorations share one screen; this argument switches it to decorations, while
    // OnAddShopClick passes none.
    LoadScreen("Stadium/StadiumShopsScreen", StadiumShopsArgs{.IsDecorationsMode = true});
}

void StadiumMainScreen::OnAddEventClick() {
    if (IsAccepted(StadiumOffice::CheckNewEvent(*stadium))) LoadScreen("Stadium/StadiumEventsScreen");
}

}  // namespace torvek

#include "moc_StadiumMainScreen.cpp"
