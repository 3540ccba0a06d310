/*
 * Loads the two shipped reward tracks and answers questions about them from an amount of
 * experience and the last claimed step. The tracks are constant and shared by the process, while
 * what a player has claimed lives in BattlePassProgression and is passed in.
 */
#include "online/battle_pass/BattlePass.h"

#include <algorithm>

#include "engine/core/model/BattlePassProgression.h"
#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"
#include "platform/serial/Visitor.h"

namespace torvek {

namespace {

// Both tracks are members of one object, so the first call of either Free or Premium reads both
// files.
struct ShippedPasses {
    const BattlePass free = JsonConverter::FromResFile<BattlePass>(BattlePass::FREE_PATH);
    const BattlePass premium = JsonConverter::FromResFile<BattlePass>(BattlePass::PREMIUM_PATH);
};

}  // namespace

bool BattlePassStep::IsClaimable(bool isLocked, int lastClaimedReward, int currentXp) const {
    // Steps are claimed strictly in order. With step 2 claimed last, step 3 at 300 XP is refused
    // at 300 and allowed at 301. As ids start at 0, a track with nothing claimed must pass -1, or
    // its first step could not be claimed.
    return !isLocked && Id == lastClaimedReward + 1 && XpNeeded < currentXp;
}

void BattlePassStep::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("XpNeeded", XpNeeded);
    field("Type", Type);
    field("TrainingPoints", TrainingPoints);
    field("SagaItemId", SagaItemId);
    field("SagaItemQuantity", SagaItemQuantity);
}

const BattlePass& BattlePass::Free() {
    return ProcessWide<ShippedPasses>().free;
}

const BattlePass& BattlePass::Premium() {
    return ProcessWide<ShippedPasses>().premium;
}

// Reaching a threshold counts here, unlike in IsClaimable: with thresholds 0, 100 and 200, an
// experience of 100 gives level 2 although the step at 100 cannot be claimed yet.
int BattlePass::GetLevel(int currentXp) const {
    return static_cast<int>(
        std::ranges::count_if(ListSteps, [&](const auto& step) { return step.XpNeeded <= currentXp; }));
}

BattlePass::Progress BattlePass::GetProgress(int currentXp) const {
    Progress progress;
    // Relies on steps in ascending order of XpNeeded: lower keeps the last threshold passed, upper
    // the first one ahead. A threshold equal to the experience is neither, so 100 among 0, 100 and
    // 200 gives 0 and 200.
    for (const BattlePassStep& step : ListSteps) {
        if (step.XpNeeded < currentXp) progress.lower = step.XpNeeded;
        if (step.XpNeeded > currentXp && !progress.upper) progress.upper = step.XpNeeded;
    }
    return progress;
}

int BattlePass::LastClaimedOf(const BattlePassProgression& progression) const {
    return IsPremium ? progression.LastClaimedPremiumRewardLevel : progression.LastClaimedFreeRewardLevel;
}

void BattlePass::Fields(serial::Visitor& field) {
    field("IsPremium", IsPremium);
    field("ListSteps", ListSteps);
}

}  // namespace torvek
