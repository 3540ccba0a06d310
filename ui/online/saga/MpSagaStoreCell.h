#pragma once

#include <string>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

struct InventoryItemDefinition;

// An item of the saga shop: what it is, how many the wallet holds, and its price.
class MpSagaStoreCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, ItemIcon);
    VIEW(Label, ItemName);
    VIEW(Label, ItemDescription);
    VIEW(Label, ItemPrice);
    VIEW(Label, Owned);
    VIEW(Picture, PriceIcon);
    VIEW(Group, Button);

    void SetItem(const InventoryItemDefinition& item, const std::string& priceCurrency);
};

}  // namespace torvek
