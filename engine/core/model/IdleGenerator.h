#pragma once

#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// A source of income that is bought level by level, each dearer than the last.
struct IdleGenerator {
    static double GetNextLevelPrice(const IdleGenerator& generator, int count);
    static double GetRevenuePerClick(const IdleGenerator& generator, int count) {
        return generator.initialRevenue * count;
    }

    int getNextLevelPrice() const;
    double getRevenuePerClick() const { return GetRevenuePerClick(*this, Count); }
    void increaseCount() { ++Count; }
    void Fields(serial::Visitor& field);

    int Id = 0;
    int revenueType = 0;  // one of MinorTeam's REVENUE_TYPE_ values
    int initialCost = 0;
    double initialRevenue = 0;  // of one level, a game
    double coefficient = 0;     // by which each level raises the price
    int maxLevel = 10;
    int Count = 0;  // the levels owned: 0 in the catalogue, set in a copy
};

// The farm team's generators: "Data/generators".
struct IdleGeneratorsData {
    const IdleGenerator* getGeneratorByRevenueType(int revenueType) const;
    void Fields(serial::Visitor& field);

    std::vector<IdleGenerator> listGenerators;
};

}  // namespace torvek
