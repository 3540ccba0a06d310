/*
 * Sells saga items for saga tokens. Each navigation fetches the items under the shop tag, and
 * UpdateUi builds one cell per item whose click leads to OnBuyItemClick. A successful purchase
 * redraws everything, because it changes the balance, the owned counts and which items are still
 * affordable.
 */
#include "ui/online/saga/MpSagaShopScreen.h"

#include "engine/core/DataContainer.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "ui/online/saga/MpSagaStoreCell.h"

namespace torvek {

REGISTER_SCREEN(MpSagaShopScreen, "MP/MpSagaShopScreen");

std::string_view MpSagaShopScreen::GetScreenNameForAnalytics() const {
    return "SCREEN_MP_SAGA_SHOP";
}

void MpSagaShopScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    listItems = EconomicsEngine::GetInstance().GetShopItemsForTag(SHOP_TAG);
    UpdateUi();
}

void MpSagaShopScreen::UpdateUi() {
    EnergyLabel.SetText(GetString("mp_energy_label", GetSagaEnergy()));
    TokenLabel.SetText(std::to_string(EconomicsEngine::GetInstance().GetCurrencyAmount(CURRENCY_SAGA_TOKENS)));
    // The rows are rebuilt from nothing on each update; without the clear, every redraw would
    // append the items again.
    Items.Clear();
    for (const InventoryItemDefinition* item : listItems) {
        auto& cell = Items.Add<MpSagaStoreCell>();
        cell.SetItem(*item, CURRENCY_SAGA_TOKENS);
        // The item pointer is captured by value, since the loop variable is gone by the time of
        // the click.
        cell.onClick = [this, item] { OnBuyItemClick(*item); };
    }
}

void MpSagaShopScreen::OnBuyItemClick(const InventoryItemDefinition& item) {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    // A refused purchase ends here, before the toast, the particles and the analytics.
    if (!economics.PurchaseItem(item.Id, CURRENCY_SAGA_TOKENS)) return;
    ToastWithTranslation("saga_store_success");
    PurchaseParticles.Play();
    SendEvent("EVENT_SAGA_ITEM_BOUGHT");
    const long price = item.GetPriceByCurrency(CURRENCY_SAGA_TOKENS);
    DataContainer::Instance().GetAnalyticsSender().OnSagaPointsSpent(static_cast<int>(price), item.Id);
    UpdateUi();
}

}  // namespace torvek

#include "moc_MpSagaShopScreen.cpp"
