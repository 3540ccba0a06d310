/*
 * Fills a shop cell from an item definition and the wallet, for whichever currency the caller
 * names.
 */
#include "ui/online/saga/MpSagaStoreCell.h"

#include <algorithm>

#include "engine/franchise/wallet/EconomicsEngine.h"

namespace torvek {

void MpSagaStoreCell::SetItem(const InventoryItemDefinition& item, const std::string& priceCurrency) {
    EconomicsEngine& economics = EconomicsEngine::GetInstance();
    ItemIcon.SetSprite(item.Icon);
    // One flag covers both texts: IsNameResKey also decides whether the description is a resource
    // key or literal text.
    ItemName.SetText(item.IsNameResKey ? GetString(item.Name) : item.Name);
    ItemDescription.SetText(item.IsNameResKey ? GetString(item.Description) : item.Description);
    const long price = item.GetPriceByCurrency(priceCurrency);
    ItemPrice.SetText(std::to_string(price));
    const auto currency = std::ranges::find(item.ListPriceCurrencies, priceCurrency, &Currency::Id);
    PriceIcon.SetSprite(currency != item.ListPriceCurrencies.end() ? currency->Icon : "");
    Owned.SetText(GetString("saga_store_owned", economics.GetItemsCount(item.Id)));
    // The unpriced mark is tested apart from the balance, so an item without a price in this
    // currency cannot be bought. At a price of 50, a balance of 49 disables the button and 50
    // enables it.
    Button.SetEnabled(price != InventoryItemDefinition::NOT_PRICED &&
                      economics.GetCurrencyAmount(priceCurrency) >= price);
}

}  // namespace torvek

#include "moc_MpSagaStoreCell.cpp"
