#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

class BaseProceduralTextEngine;
struct ProdigyCharacter;
struct ProdigyMetadata;

struct ProdigyEventReward {
    enum class RewardType : int {
        ProdigyPoints = 0,
        SkillPoints = 1,
        Trait = 2,
        Popularity = 3,
        LevelSkill = 4,
        LevelMorale = 5,
        LevelConfidence = 6,
        LoveLevel = 7
    };

    void Fields(serial::Visitor& field);

    RewardType Type = RewardType::ProdigyPoints;
    float Value = 0;
    std::string NewTrait;
};

struct ProdigyRandomEventCondition {
    enum class ConditionType : int {
        MAX_LEVEL = 0,
        MIN_LEVEL = 1,
        POPULARITY = 2,
        LEVEL_SKILL = 3,
        LEVEL_MORALE = 4,
        LEVEL_CONFIDENCE = 5,
        PREVIOUS_EVENT = 6,
        TRAIT = 7,
        LOVE_MIN_LEVEL = 8,
        NO_LOVE = 9
    };

    void Fields(serial::Visitor& field);
    bool IsMetBy(const ProdigyCharacter& character) const;

    ConditionType Type = ConditionType::MIN_LEVEL;
    float Value = 0;
    std::string PreviousEventId;
    std::string RequiredTrait;
};

struct ProdigyRandomEventChoice {
    void Fields(serial::Visitor& field);

    std::string Text;
    std::string Consequence;
    std::vector<ProdigyEventReward> ListRewards;
    bool IsSummerChoice = false;
    std::vector<ProdigyRandomEventCondition> ListSummerConditions;
};

// Who an event is about, drawn when it comes up.
struct ProdigyRandomEventState {
    void Fields(serial::Visitor& field);

    std::string Teammate;
    std::string University;
    std::string RandomName;
};

struct ProdigyRandomEvent {
    void Fields(serial::Visitor& field);
    bool IsFor(const ProdigyCharacter& character) const;
    void GenerateState(const ProdigyCharacter& character, const BaseProceduralTextEngine& textEngine);

    std::string Id;
    std::string Title;
    bool IsUnique = false;
    int Weight = 1;  // kept in the data, but every candidate is as likely as the next
    bool ForPitchersOnly = false;
    bool ForBattersOnly = false;
    std::vector<ProdigyRandomEventCondition> ListConditions;
    std::string Text;
    std::vector<ProdigyRandomEventChoice> ListChoices;
    ProdigyRandomEventState State;
};

// A list of events; the tuning asset holds several.
struct ProdigyEventsMetadatas {
    void Fields(serial::Visitor& field);

    // An event after some games, or none. Draws the counter of games back to 0 whenever it tries.
    static std::optional<ProdigyRandomEvent> GenerateEventIfNeeded(
        const std::vector<ProdigyEventsMetadatas>& listAllEventsMetadata, const ProdigyMetadata& metadata,
        ProdigyCharacter& character, const BaseProceduralTextEngine& textEngine);

    // The text of the event or of one of its choices, with the names of the prodigy's world.
    static std::string GetRandomEventText(const ProdigyRandomEvent& randomEvent, const std::string& text,
                                          const ProdigyCharacter& character,
                                          const BaseProceduralTextEngine& textEngine);
    static std::string ReplaceEntourageText(const std::string& text, const ProdigyCharacter& character,
                                            const BaseProceduralTextEngine& textEngine);

    std::vector<ProdigyRandomEvent> ListEvents;
};

}  // namespace torvek
