/*
 * Decides whether a goal concerns a given player, and names the fields a serial visitor goes
 * through for goals.
 */
#include "engine/baseball/roster/BaseballPlayerGoalMetadata.h"

#include "engine/baseball/roster/BaseballBatter.h"
#include "platform/serial/Visitor.h"

namespace torvek {

bool BaseballPlayerGoalMetadata::IsFor(const SportsPlayer& player) const {
    const bool isBatter = dynamic_cast<const BaseballBatter*>(&player) != nullptr;
    // Whoever is not a batter counts as a pitcher.
    return isBatter == IsForBatters;
}

void BaseballPlayerGoalMetadata::Fields(serial::Visitor& field) {
    PlayerGoalMetadata::Fields(field);
    field("Type", Type);
    field("IsForBatters", IsForBatters);
}

void BaseballGoalMetadatas::Fields(serial::Visitor& field) {
    field("ListGoalMetadatas", ListGoalMetadatas);
}

}  // namespace torvek
