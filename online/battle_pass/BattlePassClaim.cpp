/*
 * Gives the reward of one battle pass step and then records the step as claimed in the global
 * profile. Claim checks that the reward can be given, runs Grant, waits until the career is free
 * and saves the profile. Whether the step is claimable at all is not checked here, so the caller
 * asks BattlePassStep::IsClaimable first.
 */
#include "online/battle_pass/BattlePassClaim.h"

#include "engine/career/TorvekEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/battle_pass/BattlePass.h"
#include "platform/CareerLoan.h"
#include "platform/Log.h"

namespace torvek::BattlePassClaim {

namespace {

// Training points are saved with the season and saga items with the wallet. The progression is a
// reference into the global profile, which Claim keeps alive while it waits for this task.
Task<> Grant(BattlePassStep step, int week, std::shared_ptr<Season> season, std::shared_ptr<SportsTeam> coachTeam,
             BattlePassProgression& progression) {
    switch (step.Type) {
        case BattlePassStep::RewardType::TrainingPoints: {
            coachTeam->AddTrainingPoints(step.TrainingPoints);
            DataContainer::Instance().GetAnalyticsSender().OnTrainingPointsEarned(step.TrainingPoints,
                                                                                  TRAINING_POINTS_SOURCE);
            auto saving = TorvekEngine::SaveSeasonAndPlayerAsync(*season, false);
            co_await saving;
            break;
        }
        case BattlePassStep::RewardType::SagaItem: {
            EconomicsEngine& economics = EconomicsEngine::GetInstance();
            for (int i = 0; i < step.SagaItemQuantity; ++i) economics.AddItemToWallet(step.SagaItemId);
            economics.SaveWallet();
            break;
        }
        // Changes the progression in memory only; the title reaches the disk with the profile that
        // Claim saves at its end.
        case BattlePassStep::RewardType::Elite: progression.AddSeasonTitle(week); break;
    }
}

}  // namespace

Task<> Claim(BattlePassStep step, bool isPremium, int week, std::shared_ptr<Season> season,
             std::shared_ptr<SportsTeam> coachTeam) {
    // Thrown ahead of the try block, so it reaches the caller instead of being logged and followed
    // by a recorded claim. Other rewards use neither season nor team, so both may be null for
    // them.
    if (step.Type == BattlePassStep::RewardType::TrainingPoints && (!season || !coachTeam)) {
        throw Refused("No career to give training points to");
    }
    DataContainer& data = DataContainer::Instance();
    const std::shared_ptr<GlobalPlayerProfile> profile = data.GetGlobalPlayerProfile();
    // A profile without a progression gets a fresh one, as both the elite title and the claim are
    // written into it.
    if (!profile->BattlePassProgression) profile->BattlePassProgression = std::make_shared<BattlePassProgression>();
    BattlePassProgression& progression = *profile->BattlePassProgression;
    try {
        auto granting = Grant(step, week, season, coachTeam, progression);
        co_await granting;
    } catch (const std::exception& error) {
        Logger::LogException(error);
    }
    // Placed after the try block so that it is reached on success and on failure alike, before the
    // profile is touched again.
    co_await CareerAtHome();  // after a save, a worker may hold the career
    progression.OnRewardClaimed(step.Id, isPremium);
    data.SaveGlobalPlayerProfile();
}

}  // namespace torvek::BattlePassClaim
