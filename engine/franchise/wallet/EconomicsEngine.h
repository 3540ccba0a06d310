#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/franchise/wallet/InventoryItemDefinition.h"
#include "engine/franchise/wallet/Wallet.h"

namespace torvek {

// The one way to the item wallet: the catalogue that ships and the device's wallet, which it loads once and keeps.
// Purchases and uses are saved at once; currency and items given with AddCurrency and AddItemToWallet wait for
// SaveWallet.
class EconomicsEngine {
public:
    static constexpr char PREFS_WALLET[] = "PREFS_WALLET";
    static constexpr char CATALOGUE_PATH[] = "Data/Scriptables/Economics/SagaItems";

    static EconomicsEngine& GetInstance();

    Wallet& GetWallet();
    long GetCurrencyAmount(const std::string& id);
    int GetItemsCount(const std::string& id);
    void AddCurrency(const std::string& id, long bonus);
    void AddItemToWallet(const std::string& id);
    // On the calling thread, in the store's global folder. A failed write throws and leaves the wallet as it is.
    void SaveWallet();

    // False, changing nothing, for an unknown item, a currency it has no price in, too little money, or a second one
    // of an item that does not stack.
    bool PurchaseItem(const std::string& itemDefinitionId, const std::string& currencyId);
    // False, saving nothing, when none is held.
    bool UseItem(const std::string& id);

    std::vector<const InventoryItemDefinition*> GetShopItemsForTag(const std::string& tag) const;
    const InventoryItemDefinition* GetItemById(const std::string& itemId) const;  // null when none

    InventoryItemDefinitions Items = LoadCatalogue();  // tests may replace it

private:
    static InventoryItemDefinitions LoadCatalogue();

    std::shared_ptr<Wallet> currentWallet;
};

}  // namespace torvek
