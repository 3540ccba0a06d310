/*
 * Names the stored fields of a player's goal and of the career's favourite data, which holds
 * levels and goals by player id.
 */
#include "engine/franchise/goals/PlayerGoalData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// The type name is spelled out rather than taken from the C++ class, so renaming or moving the
// class must not alter this text.
const serial::RecordType PlayerGoal::RECORD_TYPE =
    serial::RecordType::Of<PlayerGoal>("TorvekEngine20.Models.PlayerGoal");

void PlayerGoal::Fields(serial::Visitor& field) {
    field("MetadataId", MetadataId);
    field("Target", Target);
    field("CurrentProgress", CurrentProgress);
}

const serial::RecordType PlayerGoalData::RECORD_TYPE =
    serial::RecordType::Of<PlayerGoalData>("TorvekEngine20.Models.PlayerGoalData");

void PlayerGoalData::Fields(serial::Visitor& field) {
    field("FavoritePlayerId", FavoritePlayerId);
    field("MapPlayerIdAndlevel", MapPlayerIdAndlevel);
    field("MapPlayerIdAndGoal", MapPlayerIdAndGoal);
}

}  // namespace torvek
