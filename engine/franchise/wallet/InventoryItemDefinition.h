#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// A currency of the item wallet, as the catalogue names it.
struct Currency {
    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    std::string Icon;  // a resource path
    std::string Description;
};

// One thing that the saga shops sell, the saga games drop or the battle pass grants.
struct InventoryItemDefinition {
    static constexpr long NOT_PRICED = -1;

    // The price in that currency, or NOT_PRICED.
    long GetPriceByCurrency(const std::string& currencyId) const;

    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    bool IsNameResKey = true;  // Name is a translation key
    std::string Icon;          // a resource path
    std::string Description;
    std::vector<std::string> ListTags;
    bool IsStorable = true;  // a purchase goes into the wallet
    bool IsStackable = true;
    bool CanBeSold = true;
    std::vector<Currency> ListPriceCurrencies;
    std::vector<long> ListPrices;  // by position in ListPriceCurrencies
};

// The catalogue, in its set order.
struct InventoryItemDefinitions {
    const InventoryItemDefinition* GetItemById(const std::string& id) const;  // null when none
    std::vector<const InventoryItemDefinition*> GetItemsByTag(const std::string& tag) const;

    void Fields(serial::Visitor& field);

    std::vector<InventoryItemDefinition> ListItems;
};

}  // namespace torvek
