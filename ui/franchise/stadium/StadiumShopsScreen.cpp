/*
 * Lists the shops or the decorations on offer and builds the one clicked. The mode comes from the
 * navigation arguments and decides the texts, the offers and the event reported. The screen closes
 * after a successful build, or by itself when there is nothing to offer.
 */
#include "ui/franchise/stadium/StadiumShopsScreen.h"

#include "engine/core/services/AnalyticsConstants.h"
#include "ui/franchise/stadium/StadiumCells.h"

namespace torvek {
namespace {

using namespace AnalyticsConstants;

constexpr Clock::Milliseconds CLOSING_DELAY{32};

}  // namespace

REGISTER_SCREEN(StadiumShopsScreen, "Stadium/StadiumShopsScreen");

void StadiumShopsScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Without these arguments the mode stays as it was, which is shops on a new screen.
    if (const auto* mode = args.As<StadiumShopsArgs>()) isDecorationMode = mode->IsDecorationsMode;
    UpdateUi();
}

void StadiumShopsScreen::UpdateUi() {
    ToolbarTitle.SetText(GetString(isDecorationMode ? "stadium_new_decoration" : "stadium_new_shop"));
    ListHint.SetText(GetString(isDecorationMode ? "stadium_decorations_list_hint" : "stadium_shops_list_hint"));

    Content.Clear();
    for (const StadiumOffice::ShopOffer& offer : StadiumOffice::ListShopOffers(*stadium, isDecorationMode)) {
        auto& cell = Content.Add<StadiumShopCell>();
        cell.SetShop(*offer.shop, offer.price);
        cell.SetAffordable(offer.price <= stadium->Money);
        // Copies the shop pointer out of the offer, so the click does not depend on the offer
        // outliving the loop.
        cell.onClick = [this, shop = offer.shop] { OnShopClick(*shop); };
    }
    if (Content.Count() == 0) CloseEmptyList();
    SendEvent(isDecorationMode ? SCREEN_STADIUM_DECORATIONS : SCREEN_STADIUM_SHOPS);
}

void StadiumShopsScreen::CloseEmptyList() {
    ToastWithTranslation("stadium_shops_no_more");
    // Control goes back to UpdateUi here, so the arrival can complete before the screen is closed.
    co_await Delay(CLOSING_DELAY);
    Finish();
}

void StadiumShopsScreen::OnShopClick(const StadiumShop& shop) {
    if (!IsAccepted(StadiumOffice::Build(*stadium, shop))) return;
    ToastWithTranslation("stadium_new_shop_success", shop.Name);
    Finish();
    SendEvent(shop.IsDecoration() ? EVENT_STADIUM_DECORATION_CREATION : EVENT_STADIUM_SHOP_CREATION);
}

}  // namespace torvek

#include "moc_StadiumShopsScreen.cpp"
