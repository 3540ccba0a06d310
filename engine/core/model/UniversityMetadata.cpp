/*
 * Finds a program's fixed description by its id in a loaded list, and names the fields of both
 * types to a serialization visitor.
 */
#include "engine/core/model/UniversityMetadata.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

void UniversityMetadata::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("City", City);
    field("Description", Description);
    field("Motto", Motto);
    field("Color", Color);
}

const UniversityMetadata* UniversityMetadatas::GetMetadataById(int id) const {
    const auto metadata = std::ranges::find(ListMetadatas, id, &UniversityMetadata::Id);
    // Points into ListMetadatas, so the result is valid only while that vector is unchanged.
    return metadata == ListMetadatas.end() ? nullptr : &*metadata;
}

void UniversityMetadatas::Fields(serial::Visitor& field) {
    field("ListMetadatas", ListMetadatas);
}

}  // namespace torvek
