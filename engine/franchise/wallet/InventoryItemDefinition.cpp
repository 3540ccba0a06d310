/*
 * Answers price, id and tag lookups on the item catalogue by walking its lists from the front. The
 * lookups return pointers into ListItems, not copies, so they hold only until that list is changed
 * or replaced.
 */
#include "engine/franchise/wallet/InventoryItemDefinition.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

void Currency::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Icon", Icon);
    field("Description", Description);
}

long InventoryItemDefinition::GetPriceByCurrency(const std::string& currencyId) const {
    const auto found = std::ranges::find(ListPriceCurrencies, currencyId, &Currency::Id);
    // Prices pair with currencies by position. With currencies A and B but the single price 30, A
    // is at 0 and costs 30, while B is at 1, past the list, and gets NOT_PRICED. An unknown
    // currency is caught by the end check.
    const auto position = static_cast<std::size_t>(found - ListPriceCurrencies.begin());
    // A catalogue with fewer prices than currencies leaves the rest unpriced rather than reading past its list.
    return found != ListPriceCurrencies.end() && position < ListPrices.size() ? ListPrices[position] : NOT_PRICED;
}

void InventoryItemDefinition::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("IsNameResKey", IsNameResKey);
    field("Icon", Icon);
    field("Description", Description);
    field("ListTags", ListTags);
    field("IsStorable", IsStorable);
    field("IsStackable", IsStackable);
    field("CanBeSold", CanBeSold);
    // This list and the next belong together: adding, removing or reordering a currency means
    // doing the same to its price.
    field("ListPriceCurrencies", ListPriceCurrencies);
    field("ListPrices", ListPrices);
}

const InventoryItemDefinition* InventoryItemDefinitions::GetItemById(const std::string& id) const {
    const auto found = std::ranges::find(ListItems, id, &InventoryItemDefinition::Id);
    return found != ListItems.end() ? &*found : nullptr;
}

std::vector<const InventoryItemDefinition*> InventoryItemDefinitions::GetItemsByTag(const std::string& tag) const {
    std::vector<const InventoryItemDefinition*> items;
    for (const InventoryItemDefinition& item : ListItems) {
        // An item that lists the tag twice is still added once, and the result keeps the
        // catalogue's order.
        if (std::ranges::find(item.ListTags, tag) != item.ListTags.end()) items.push_back(&item);
    }
    return items;
}

void InventoryItemDefinitions::Fields(serial::Visitor& field) {
    field("ListItems", ListItems);
}

}  // namespace torvek
