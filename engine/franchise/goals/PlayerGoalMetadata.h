#pragma once

#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

class SportsPlayer;

// The template from which a goal is drawn. A sport derives its own, which says what is counted.
struct PlayerGoalMetadata {
    virtual ~PlayerGoalMetadata() = default;

    virtual bool IsFor(const SportsPlayer&) const { return true; }
    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    std::string Description;  // "{0}" stands for the target
    std::string SuccessText;
    int MinRange = 0;
    int MaxRange = 0;  // included
    bool CanRangeBeMultipliedByLevel = true;
};

// The data asset that all sports share.
struct PlayerGoalGenericMetadatas {
    static constexpr char RESOURCE[] = "Data/goalLevels";

    void Fields(serial::Visitor& field);

    std::vector<int> TrainingPointsRequiredForLevelUp;  // by the level that is left
    int MaxLevel = 0;
};

}  // namespace torvek
