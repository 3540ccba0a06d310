/*
 * Loads the strategy catalogue, finds a strategy in it by id and side, and sums the bonuses of a
 * chosen pair by type.
 */
#include "engine/basketball/match/BasketballGameStrategies.h"

#include "engine/core/persistence/JsonConverter.h"

namespace torvek {

void BasketballGameStrategy::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("IsOffense", IsOffense);
    field("MainBonus", MainBonus);
    field("SecondaryBonus", SecondaryBonus);
    field("Position", Position);
    field("Type", Type);
}

std::shared_ptr<const BasketballGameStrategies> BasketballGameStrategies::Load() {
    return std::make_shared<BasketballGameStrategies>(
        JsonConverter::FromResFile<BasketballGameStrategies>("Data/strategies"));
}

const BasketballGameStrategy* BasketballGameStrategies::GetStrategyById(int id, bool isOffense) const {
    for (const BasketballGameStrategy& strategy : ListStrategies) {
        // Both are compared, as an attack and a defence may share an id. The pointer leads into
        // ListStrategies, so it holds only while the catalogue lives and its list is unchanged.
        if (strategy.Id == id && strategy.IsOffense == isOffense) return &strategy;
    }
    return nullptr;
}

void BasketballGameStrategies::Fields(serial::Visitor& field) {
    field("ListStrategies", ListStrategies);
}

StrategyBonuses::StrategyBonuses(const BasketballGameStrategy& main, const BasketballGameStrategy& secondary) {
    // Added rather than assigned, so two strategies of one type pile up: 5 and 2 give 7.
    byType.at(static_cast<std::size_t>(main.Type)) += main.MainBonus;
    byType.at(static_cast<std::size_t>(secondary.Type)) += secondary.SecondaryBonus;
}

}  // namespace torvek
