/*
 * Reaches the four scores through one table of member pointers, so drawing, choosing and updating
 * them share the same strategy number.
 */
#include "engine/baseball/roster/TeamStrategyLearner.h"

#include <algorithm>
#include <array>

#include "engine/core/util/RandomExtension.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

constexpr int MAX_INITIAL_SCORE = 3;

// Both by strategy.
constexpr std::array NAMES = {"OPS", "OBP", "SLG", "WOBA"};
// The index is the strategy number, so both arrays must follow the order of the LINEUP_STRAT
// constants: entry 2 is SLG in each.
constexpr std::array SCORES = {&TeamStrategyLearner::lineupOpsEfficiency, &TeamStrategyLearner::lineupObpEfficiency,
                               &TeamStrategyLearner::lineupSlgEfficiency, &TeamStrategyLearner::lineupWobaEfficiency};

}  // namespace

const serial::RecordType TeamStrategyLearner::RECORD_TYPE =
    serial::RecordType::Of<TeamStrategyLearner>("TorvekEngine20.Models.TeamStrategyLearner");

TeamStrategyLearner::TeamStrategyLearner() {
    for (const auto score : SCORES) this->*score = RandomExtension::NextInt(0, MAX_INITIAL_SCORE);
}

int TeamStrategyLearner::getLineupSortStrategy() const {
    const auto best = std::ranges::max_element(SCORES, {}, [this](auto score) { return this->*score; });
    return static_cast<int>(best - SCORES.begin());
}

std::string TeamStrategyLearner::getLineupStrategyName() const {
    return NAMES[getLineupSortStrategy()];
}

void TeamStrategyLearner::onGameEnd(bool win) {
    // The leader is looked up again, so the point goes to whichever strategy is ahead now. With
    // scores 2, 2, 1, 0 a loss drops the first to 1, and the second leads from then on.
    this->*SCORES[getLineupSortStrategy()] += win ? 1 : -1;
}

void TeamStrategyLearner::Fields(serial::Visitor& field) {
    field("lineupOpsEfficiency", lineupOpsEfficiency);
    field("lineupObpEfficiency", lineupObpEfficiency);
    field("lineupSlgEfficiency", lineupSlgEfficiency);
    field("lineupWobaEfficiency", lineupWobaEfficiency);
}

}  // namespace torvek
