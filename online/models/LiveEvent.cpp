/*
 * Names the fields of a live event and tells whether its end has passed.
 */
#include "online/models/LiveEvent.h"

#include "engine/core/util/TimeUtils.h"
#include "platform/serial/Visitor.h"

namespace torvek {

bool LiveEvent::IsFinished() const {
    // The end is in seconds and the clock in milliseconds, so 1,700,000,000 becomes
    // 1,700,000,000,000. The end moment itself counts as finished, and so does an event whose end
    // was left at 0.
    return TimeUtils::GetCurrentTimestamp() >= static_cast<double>(endDateTs) * 1000;
}

void LiveEvent::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("RewardLabel", RewardLabel);
    field("PointsLabel", PointsLabel);
    field("Color", Color);
    field("MaxEnergy", MaxEnergy);
    field("GameConfig", GameConfig);
    field("endDateTs", endDateTs);
    field("WinPointsBonus", WinPointsBonus);
    field("LossPointsBonus", LossPointsBonus);
    field("IsEnabled", IsEnabled);
}

}  // namespace torvek
