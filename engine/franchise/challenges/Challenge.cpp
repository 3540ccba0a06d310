/*
 * Holds the progress rules of a live challenge and names its fields for the serial visitor.
 */
#include "engine/franchise/challenges/Challenge.h"

#include <algorithm>

#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType Challenge::RECORD_TYPE = serial::RecordType::Of<Challenge>("TorvekEngine20.Models.Challenge");

// With a target of 20 and progress of 18, adding 5 asks for 23, is capped at 20 and moves the
// state to WAITING. The equality test is exact because min returns the target itself.
void Challenge::SetProgress(float value) {
    Progress = std::min(value, ValueToAchieve);
    if (Progress == ValueToAchieve) State = ChallengeState::WAITING;
}

// 15 of 20 gives 75; a zero target gives 0 instead of dividing by it.
int Challenge::GetProgressPercentage() const {
    return ValueToAchieve == 0 ? 0 : ToInt(Progress * 100 / ValueToAchieve);
}

void Challenge::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("StarterId", StarterId);
    field("Title", Title);
    field("Description", Description);
    field("Type", Type);
    field("State", State);
    field("IsDaily", IsDaily);
    field("IsWeekly", IsWeekly);
    field("IsStarter", IsStarter);
    field("ValueToAchieve", ValueToAchieve);
    field("Progress", Progress);
    field("Reward", Reward);
    field("RewardValue", RewardValue);
    field("EndChallengeTs", EndChallengeTs);
    field("UnlockedChallengeId", UnlockedChallengeId);
}

}  // namespace torvek
