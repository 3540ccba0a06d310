#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

class PlayerProfile;
class Season;
class SportsTeam;

// Something that must hold for an event to be drawn.
struct RandomEventCondition {
    enum class ConditionType {
        MIN_DAY = 0,
        MAX_DAY = 1,
        SPRING_TRAINING = 2,
        INJURY = 3,  // always passes, on purpose
        WINNING_STREAK = 4,
        PREVIOUS_EVENT = 5,   // a unique one, by id; the tokens saved from it come back
        PREVIOUS_CHOICE = 6,  // a saved one, by id
        PERSONALITY = 7,      // these two pass, and then narrow down the players
        TRAIT = 8,
        TRAIT_TRIGGER = 9,  // always passes, on purpose
    };
    enum class TraitTriggerType { NONE = 0 };

    bool IsMet(const PlayerProfile& playerProfile, const Season& season, const SportsTeam& coachTeam) const;
    void Fields(serial::Visitor& field);

    ConditionType Type = ConditionType::MIN_DAY;
    int Value = 0;
    std::string StringValue;
    TraitTriggerType TraitTrigger = TraitTriggerType::NONE;
    int TraitTriggerValue = 0;
};

}  // namespace torvek
