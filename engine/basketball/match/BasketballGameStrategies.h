#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// One way to attack or to defend. Teams remember it by its id, which is unique on its side only.
struct BasketballGameStrategy {
    enum class StrategyType { BALANCED, THREE, PAINT, ASSISTS, BIG_MEN, REBOUNDS, GUARDS, SF, FORWARDS, SG_SF };
    static constexpr std::size_t TYPE_COUNT = 10;

    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string Description;  // "PRIMARY" and "SECONDARY" stand for the two bonuses
    bool IsOffense = true;
    double MainBonus = 0;  // percentage points
    double SecondaryBonus = 0;
    int Position = 0;
    StrategyType Type = StrategyType::BALANCED;
};

// The catalogue of strategies, "Data/strategies".
struct BasketballGameStrategies {
    static std::shared_ptr<const BasketballGameStrategies> Load();

    const BasketballGameStrategy* GetStrategyById(int id, bool isOffense) const;  // or null

    void Fields(serial::Visitor& field);

    std::vector<BasketballGameStrategy> ListStrategies;
};

// What a main and a secondary strategy add up to, by type.
class StrategyBonuses {
public:
    StrategyBonuses() = default;
    StrategyBonuses(const BasketballGameStrategy& main, const BasketballGameStrategy& secondary);

    double operator[](BasketballGameStrategy::StrategyType type) const {
        return byType.at(static_cast<std::size_t>(type));
    }

private:
    std::array<double, BasketballGameStrategy::TYPE_COUNT> byType{};
};

}  // namespace torvek
