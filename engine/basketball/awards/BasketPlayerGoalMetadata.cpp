/*
 * Reads one column of a box score for a goal and lists the fields that the serializer visits, the
 * shared goal fields before the column.
 */
#include "engine/basketball/awards/BasketPlayerGoalMetadata.h"

#include "engine/basketball/match/BasketGameStats.h"
#include "platform/serial/Visitor.h"

namespace torvek {

int BasketPlayerGoalMetadata::CountIn(const BasketGameStats& boxScore) const {
    switch (Type) {
        case GoalType::POINTS: return boxScore.PointsMade();
        case GoalType::REBOUNDS: return boxScore.ReboundsMade();
        case GoalType::ASSISTS: return boxScore.assists;
        case GoalType::BLOCKS: return boxScore.blocks;
        case GoalType::STEALS: return boxScore.steals;
    }
    // Reached only with a Type outside the five named goals, which then counts nothing.
    return 0;
}

void BasketPlayerGoalMetadata::Fields(serial::Visitor& field) {
    PlayerGoalMetadata::Fields(field);
    field("Type", Type);
}

void BasketGoalMetadatas::Fields(serial::Visitor& field) {
    field("ListGoalMetadatas", ListGoalMetadatas);
}

}  // namespace torvek
