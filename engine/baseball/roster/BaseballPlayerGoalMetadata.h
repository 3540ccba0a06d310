#pragma once

#include "franchise/goals/PlayerGoalMetadata.h"

namespace torvek {

// A goal for the coach's favourite batter, or for his favourite pitcher.
struct BaseballPlayerGoalMetadata final : PlayerGoalMetadata {
    enum class GoalType { HR, HITS, MVP, STEALS, K, INNINGS, WINS };

    bool IsFor(const SportsPlayer& player) const override;
    void Fields(serial::Visitor& field);

    GoalType Type = GoalType::HR;
    bool IsForBatters = true;
};

}  // namespace torvek
