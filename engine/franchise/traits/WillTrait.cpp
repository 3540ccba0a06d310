/*
 * Looks up traits in the catalogue and names the fields under which the catalogue and the players'
 * traits are read and written. A held trait carries only its catalogue id and finished label, so
 * anything else about it is found through GetTraitById.
 */
#include "engine/franchise/traits/WillTrait.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

void WillTraitMetadata::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("RewardLabel", RewardLabel);
    field("NeedsOtherPlayer", NeedsOtherPlayer);
    field("Condition", Condition);
    field("Description", Description);
}

const WillTraitMetadata* WillData::GetTraitById(std::string_view id) const {
    // Searches from the front, so the first of two entries with the same id wins. The pointer
    // leads into the list and holds only while the list is unchanged.
    const auto found = std::ranges::find(listWillTraitMetadatas, id, &WillTraitMetadata::Id);
    return found == listWillTraitMetadatas.end() ? nullptr : &*found;
}

void WillData::Fields(serial::Visitor& field) {
    field("listWillTraitMetadatas", listWillTraitMetadatas);
}

const serial::RecordType WillTrait::RECORD_TYPE = serial::RecordType::Of<WillTrait>("TorvekEngine20.Models.WillTrait");

void WillTrait::Fields(serial::Visitor& field) {
    field("MetadataId", MetadataId);
    field("Label", Label);
}

}  // namespace torvek
