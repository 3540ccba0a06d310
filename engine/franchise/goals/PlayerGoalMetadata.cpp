/*
 * Names the asset fields of goal templates and of the level settings that sports share.
 */
#include "engine/franchise/goals/PlayerGoalMetadata.h"

#include "platform/serial/Visitor.h"

namespace torvek {

// Not virtual: a derived template with fields of its own needs its own Fields, which must also
// visit these.
void PlayerGoalMetadata::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("SuccessText", SuccessText);
    field("MinRange", MinRange);
    field("MaxRange", MaxRange);
    field("CanRangeBeMultipliedByLevel", CanRangeBeMultipliedByLevel);
}

void PlayerGoalGenericMetadatas::Fields(serial::Visitor& field) {
    field("TrainingPointsRequiredForLevelUp", TrainingPointsRequiredForLevelUp);
    field("MaxLevel", MaxLevel);
}

}  // namespace torvek
