#pragma once

#include <vector>

#include "online/models/MpFranchise.h"

namespace torvek {

// The franchises that ship with the game.
struct MpFranchises {
    // Read on first use.
    static const MpFranchises& Instance();

    // Null when there is none.
    const MpFranchise* GetFranchiseById(int id) const;

    void Fields(serial::Visitor& field);

    std::vector<MpFranchise> ListFranchises;
};

}  // namespace torvek
