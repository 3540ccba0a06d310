/*
 * Prices the levels of a generator and finds generators in the catalogue by revenue type.
 */
#include "engine/core/model/IdleGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {

double IdleGenerator::GetNextLevelPrice(const IdleGenerator& generator, int count) {
    // The price grows geometrically: with a cost of 100 and a coefficient of 1.5, count 0 gives
    // 100 and count 2 gives 225.
    return generator.initialCost * std::pow(generator.coefficient, count);
}

int IdleGenerator::getNextLevelPrice() const {
    return ToInt(GetNextLevelPrice(*this, Count));
}

void IdleGenerator::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("revenueType", revenueType);
    field("initialCost", initialCost);
    field("initialRevenue", initialRevenue);
    field("coefficient", coefficient);
    field("maxLevel", maxLevel);
    field("Count", Count);
}

// Returns null when no entry matches. The pointer leads into listGenerators, so it is valid only
// while that vector stays unchanged.
const IdleGenerator* IdleGeneratorsData::getGeneratorByRevenueType(int revenueType) const {
    const auto generator = std::ranges::find(listGenerators, revenueType, &IdleGenerator::revenueType);
    return generator == listGenerators.end() ? nullptr : &*generator;
}

void IdleGeneratorsData::Fields(serial::Visitor& field) {
    field("listGenerators", listGenerators);
}

}  // namespace torvek
