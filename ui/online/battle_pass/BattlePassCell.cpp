/*
 * Draws one reward step in two stages. SetStep keeps the step and fills in what stays the same,
 * and UpdateStatus then judges the kept step against the claims and experience, as often as these
 * change. SetStep has to come first, because UpdateStatus reads currentStep.
 */
#include "ui/online/battle_pass/BattlePassCell.h"

#include "engine/franchise/wallet/EconomicsEngine.h"
#include "ui/kit/theme/ColorUtils.h"
#include "ui/kit/theme/CountMark.h"

namespace torvek {

namespace {

const QColor FREE_BACKGROUND("#1f2a3a");
const QColor PREMIUM_BACKGROUND("#3a2f17");

}  // namespace

void BattlePassCell::SetStep(const BattlePass& pass, const BattlePassStep& step) {
    currentStep = step;
    Background.SetColor(pass.IsPremium ? PREMIUM_BACKGROUND : FREE_BACKGROUND);
    Threshold.SetText(GetString("battle_pass_xp_needed", step.XpNeeded));
    switch (step.Type) {
        case BattlePassStep::RewardType::SagaItem: {
            // An id that the catalogue does not know gives a null item: icon and detail are
            // emptied, but the quantity is still shown.
            const InventoryItemDefinition* item = EconomicsEngine::GetInstance().GetItemById(step.SagaItemId);
            RewardIcon.SetSprite(item ? item->Icon : "");
            RewardLabel.SetText(CountMark(step.SagaItemQuantity));
            RewardDetail.SetText(!item ? "" : item->IsNameResKey ? GetString(item->Name) : item->Name);
            break;
        }
        case BattlePassStep::RewardType::Elite:
            RewardIcon.SetSprite(ELITE_ICON);
            RewardLabel.SetText(GetString("battle_pass_elite_status"));
            RewardDetail.SetText(GetString("battle_pass_elite_detail"));
            break;
        case BattlePassStep::RewardType::TrainingPoints:
            RewardIcon.SetSprite(TRAINING_POINTS_ICON);
            RewardLabel.SetText(step.TrainingPoints);
            RewardDetail.SetText(GetString("battle_pass_training_points"));
            break;
    }
}

void BattlePassCell::UpdateStatus(bool isLocked, int lastClaimedReward, int currentXp) {
    const bool isClaimable = currentStep.IsClaimable(isLocked, lastClaimedReward, currentXp);
    const bool isClaimed = currentStep.IsClaimed(lastClaimedReward);
    // With isLocked false exactly one of the three marks shows: a claimed step has the unlocked
    // icon, a claimable one the button, and any other the lock on a background of opacity 0.5.
    LockIcon.SetVisible(isLocked || (!isClaimed && !isClaimable));
    UnlockedIcon.SetVisible(isClaimed);
    ClaimButton.SetVisible(isClaimable);
    Background.SetOpacity(isClaimed || isClaimable ? 1 : FADED);
}

}  // namespace torvek

#include "moc_BattlePassCell.cpp"
