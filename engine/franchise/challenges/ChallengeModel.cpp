/*
 * Prices a challenge from its template and names the templates' fields for the serial visitor.
 */
#include "engine/franchise/challenges/ChallengeModel.h"

#include "engine/core/util/Numbers.h"
#include "platform/serial/Visitor.h"

namespace torvek {

// A starter step pays 50 whatever its target. Other types scale with it: an XFactor of 0.5 and a
// target of 30 give 15.
int ChallengeModel::GetReward(int x) const {
    constexpr int STARTER_REWARD = 50;
    return Type == ChallengeType::STARTER ? STARTER_REWARD : ToInt(XFactor * static_cast<float>(x));
}

void ChallengeModel::Fields(serial::Visitor& field) {
    field("Title", Title);
    field("Description", Description);
    field("Type", Type);
    field("XFactor", XFactor);
    field("XMinValue", XMinValue);
    field("XMaxValue", XMaxValue);
    field("IsDaily", IsDaily);
    field("IsWeekly", IsWeekly);
    field("StarterId", StarterId);
    field("UnlockedChallengeId", UnlockedChallengeId);
}

void ChallengeModels::Fields(serial::Visitor& field) {
    field("ListChallengeModels", ListChallengeModels);
}

}  // namespace torvek
