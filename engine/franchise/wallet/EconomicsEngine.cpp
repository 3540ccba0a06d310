/*
 * Sells catalogue items against the device's wallet and passes simpler reads and changes on to
 * that wallet. Calls that touch the wallet go through GetWallet, which loads it at the first of
 * them, so no set-up call is needed.
 */
#include "engine/franchise/wallet/EconomicsEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"

namespace torvek {

EconomicsEngine& EconomicsEngine::GetInstance() {
    return ProcessWide<EconomicsEngine>();
}

InventoryItemDefinitions EconomicsEngine::LoadCatalogue() {
    return JsonConverter::FromResFile<InventoryItemDefinitions>(CATALOGUE_PATH);
}

Wallet& EconomicsEngine::GetWallet() {
    if (!currentWallet) {
        // Nothing stored yet means a new, empty wallet. It reaches the store only with the next
        // SaveWallet.
        currentWallet = DataContainer::Instance().GetDataSaver().Load<Wallet>(PREFS_WALLET, false);
        if (!currentWallet) currentWallet = std::make_shared<Wallet>();
    }
    return *currentWallet;
}

long EconomicsEngine::GetCurrencyAmount(const std::string& id) {
    return GetWallet().GetCurrencyAmount(id);
}

int EconomicsEngine::GetItemsCount(const std::string& id) {
    return GetWallet().GetItemsCount(id);
}

void EconomicsEngine::AddCurrency(const std::string& id, long bonus) {
    GetWallet().AddCurrency(id, bonus);
}

void EconomicsEngine::AddItemToWallet(const std::string& id) {
    GetWallet().AddItem(id);
}

void EconomicsEngine::SaveWallet() {
    DataContainer::Instance().GetDataSaver().Save(PREFS_WALLET, GetWallet(), false);
}

// All refusals come before the first change, so a refused purchase needs no undoing.
bool EconomicsEngine::PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId) {
    const InventoryItemDefinition* item = GetItemById(itemDefinitionId);
    if (!item) return false;
    const long price = item->GetPriceByCurrency(currencyId);
    // Must come before the money check: NOT_PRICED is -1, so a balance of 0 would pass it, and
    // paying -1 would add 1.
    if (price == InventoryItemDefinition::NOT_PRICED) return false;
    Wallet& wallet = GetWallet();
    // The exact price is enough: 30 held buys an item at 30 and leaves 0.
    if (wallet.GetCurrencyAmount(currencyId) < price) return false;
    if (!item->IsStackable && wallet.GetItemsCount(item->Id) > 0) return false;

    wallet.AddCurrency(currencyId, -price);
    // An item that is not storable is paid for but never counted in the wallet, so the caller has
    // to act on the true result.
    if (item->IsStorable) wallet.AddItem(item->Id);
    SaveWallet();
    return true;
}

bool EconomicsEngine::UseItem(const std::string& id) {
    if (!GetWallet().RemoveItem(id)) return false;
    SaveWallet();
    return true;
}

std::vector<const InventoryItemDefinition*> EconomicsEngine::GetShopItemsForTag(const std::string& tag) const {
    std::vector<const InventoryItemDefinition*> items = Items.GetItemsByTag(tag);
    // Hides items that are not for sale from the shop's list; GetItemById still finds them.
    std::erase_if(items, [](const InventoryItemDefinition* item) { return !item->CanBeSold; });
    return items;
}

const InventoryItemDefinition* EconomicsEngine::GetItemById(const std::string& itemId) const {
    return Items.GetItemById(itemId);
}

}  // namespace torvek
