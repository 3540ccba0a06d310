#pragma once

#include <memory>
#include <vector>

#include "engine/franchise/goals/PlayerGoalMetadata.h"

namespace torvek {

class BasketGameStats;

// A goal for the favourite player, in one column of the box score.
struct BasketPlayerGoalMetadata : PlayerGoalMetadata {
    enum class GoalType { POINTS = 0, REBOUNDS = 1, ASSISTS = 2, BLOCKS = 3, STEALS = 4 };

    int CountIn(const BasketGameStats& boxScore) const;
    void Fields(serial::Visitor& field);

    GoalType Type = GoalType::POINTS;
};

// The data asset.
struct BasketGoalMetadatas {
    static constexpr char RESOURCE[] = "Data/goals";

    void Fields(serial::Visitor& field);

    std::vector<std::shared_ptr<BasketPlayerGoalMetadata>> ListGoalMetadatas;
};

}  // namespace torvek
