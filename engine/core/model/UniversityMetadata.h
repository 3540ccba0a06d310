#pragma once

#include <string>
#include <vector>

#include "engine/core/model/RgbaColor.h"
#include "platform/serial/Record.h"

namespace torvek {

// What never changes about a college program.
struct UniversityMetadata {
    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string City;
    std::string Description;
    std::string Motto;
    RgbaColor Color;
};

// The data asset that lists the programs.
struct UniversityMetadatas {
    const UniversityMetadata* GetMetadataById(int id) const;
    void Fields(serial::Visitor& field);

    std::vector<UniversityMetadata> ListMetadatas;
};

}  // namespace torvek
