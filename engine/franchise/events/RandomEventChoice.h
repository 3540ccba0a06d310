#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

struct WillTraitMetadata;

// One effect of a choice. A cost is a reward with a negative value.
struct RandomEventReward {
    enum class RewardType {
        TRAINING_POINTS = 0,
        STADIUM_MONEY = 1,  // in thousands
        MORALE = 2,         // of the event's player, or of the whole team when it has none
        ENERGY = 3,         // likewise
        POPULARITY = 4,
        FANS = 5,
        NICKNAME = 6,
        TRAIT = 7,
        TRAIT_REMOVE = 8,
    };

    const WillTraitMetadata* FindTrait() const;  // null when `Trait` is none of the catalogue
    std::string GetRewardLabel() const;          // translated
    void Fields(serial::Visitor& field);

    RewardType RewardValueType = RewardType::TRAINING_POINTS;
    int RewardValue = 0;
    std::string RewardStringValue;  // the nickname
    std::string Trait;              // the id of the trait that is given or taken
};

// One of the coach's answers to an event.
struct RandomEventChoice {
    void Fields(serial::Visitor& field);

    std::string Text;
    std::string Consequence;
    std::vector<RandomEventReward> ListRewards;

    // What later events of the story may ask about and reuse.
    bool ShouldSaveForLater = false;
    std::vector<std::string> ListTokensToSave;
    std::string ChoiceId;
};

}  // namespace torvek
