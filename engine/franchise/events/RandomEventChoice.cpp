/*
 * Words a reward for the coach and names the stored fields of rewards and choices. The reward's
 * type selects the translation key and which value goes into it: the number, the nickname or the
 * trait's label. Nothing here applies a reward.
 */
#include "engine/franchise/events/RandomEventChoice.h"

#include "engine/core/services/TranslationService.h"
#include "engine/core/util/Strings.h"
#include "engine/franchise/traits/WillEngine.h"
#include "platform/serial/Visitor.h"

namespace torvek {

// Searches the catalogue on each call, so the reward itself stores no more than the trait's id.
const WillTraitMetadata* RandomEventReward::FindTrait() const {
    return WillEngine::GetInstance().WillData.GetTraitById(Trait);
}

std::string RandomEventReward::GetRewardLabel() const {
    using enum RewardType;
    const TranslationService& texts = TranslationService::Instance();
    const WillTraitMetadata* trait = FindTrait();
    // Worked out for all types, though just the two trait cases use it. An unknown trait gives an
    // empty label, and the line is still shown.
    const std::string traitLabel = trait ? trait->RewardLabel : std::string();

    switch (RewardValueType) {
        case TRAINING_POINTS: return texts.GetString("event_reward_training", RewardValue);
        case STADIUM_MONEY: return texts.GetString("event_reward_stadium", Strings::FormatKNumber(RewardValue));
        case ENERGY: return texts.GetString("event_reward_energy", RewardValue);
        case POPULARITY: return texts.GetString("event_reward_popularity", RewardValue);
        case FANS: return texts.GetString("event_reward_fans", RewardValue);
        case NICKNAME: return texts.GetString("event_reward_nickname", RewardStringValue);
        case TRAIT: return texts.GetString("event_reward_trait", traitLabel);
        case TRAIT_REMOVE: return texts.GetString("event_reward_trait_removed", traitLabel);
        // MORALE lands here, and so would a reward type added without a case of its own: it would
        // be announced as morale.
        default: return texts.GetString("event_reward_morale", RewardValue);
    }
}

void RandomEventReward::Fields(serial::Visitor& field) {
    field("RewardValueType", RewardValueType);
    field("RewardValue", RewardValue);
    field("RewardStringValue", RewardStringValue);
    field("Trait", Trait);
}

void RandomEventChoice::Fields(serial::Visitor& field) {
    field("Text", Text);
    field("Consequence", Consequence);
    field("ListRewards", ListRewards);
    field("ShouldSaveForLater", ShouldSaveForLater);
    field("ListTokensToSave", ListTokensToSave);
    field("ChoiceId", ChoiceId);
}

}  // namespace torvek
