/*
 * Declares the saga token shop, which keeps the item list between redraws.
 */
#pragma once

#include <vector>

#include "ui/online/base/AbstractMpScreen.h"

namespace torvek {

struct InventoryItemDefinition;

// The saga items for sale, bought with saga tokens.
class MpSagaShopScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    // Selects which items the economics engine returns for this shop.
    static constexpr char SHOP_TAG[] = "Saga";

    VIEW(Label, EnergyLabel);
    VIEW(Label, TokenLabel);
    VIEW(Rows, Items);
    VIEW(Group, PurchaseParticles);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void UpdateUi();
    void OnBuyItemClick(const InventoryItemDefinition& item);

    // Plain pointers that own nothing; the definitions must outlive both this list and the cells'
    // click handlers.
    std::vector<const InventoryItemDefinition*> listItems;
};

}  // namespace torvek
