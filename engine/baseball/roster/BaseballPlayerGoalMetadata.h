#pragma once

#include <memory>
#include <vector>

#include "engine/franchise/goals/PlayerGoalMetadata.h"

namespace torvek {

// A goal for the coach's favourite batter, or for his favourite pitcher.
struct BaseballPlayerGoalMetadata final : PlayerGoalMetadata {
    enum class GoalType { HR, HITS, MVP, STEALS, K, INNINGS, WINS };

    bool IsFor(const SportsPlayer& player) const override;
    void Fields(serial::Visitor& field);

    GoalType Type = GoalType::HR;
    bool IsForBatters = true;
};

// The data asset.
struct BaseballGoalMetadatas {
    static constexpr char RESOURCE[] = "Data/goals";

    void Fields(serial::Visitor& field);

    std::vector<std::shared_ptr<BaseballPlayerGoalMetadata>> ListGoalMetadatas;
};

}  // namespace torvek
