#pragma once

#include <vector>

#include "online/models/MpFranchise.h"

namespace torvek {

// The franchises that ship with the game.
struct MpFranchises {
    // Read on first use; ResetProcess lets it go.
    static const MpFranchises& Instance();

    // A copy of one's own, read now: for threads that outlive a reset, such as the stand-in server's.
    static MpFranchises Read();

    // Null when there is none.
    const MpFranchise* GetFranchiseById(int id) const;

    void Fields(serial::Visitor& field);

    std::vector<MpFranchise> ListFranchises;
};

}  // namespace torvek
