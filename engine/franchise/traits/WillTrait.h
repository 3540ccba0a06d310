#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// Who stands for "{0}" in a trait's name.
enum class OtherPlayerCondition { NONE = 0, PLAYER = 1, BATTER = 2, PITCHER = 3, COACH = 4 };

// One entry of the catalogue of traits.
struct WillTraitMetadata {
    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    std::string RewardLabel;  // in an event's list of rewards, where nobody is named
    bool NeedsOtherPlayer = false;
    OtherPlayerCondition Condition = OtherPlayerCondition::NONE;
    std::string Description;
};

// The data asset.
struct WillData {
    static constexpr char RESOURCE[] = "Data/traits";

    const WillTraitMetadata* GetTraitById(std::string_view id) const;
    void Fields(serial::Visitor& field);

    std::vector<WillTraitMetadata> listWillTraitMetadatas;
};

// A trait as a player holds it.
class WillTrait : public serial::Record {
public:
    SERIAL_RECORD();

    std::string MetadataId;
    std::string Label;  // keeps the other person's name as it was on the day
};

}  // namespace torvek
