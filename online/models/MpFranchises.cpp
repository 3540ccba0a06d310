/*
 * Loads the shipped franchises from one JSON resource and finds them by id; Instance shares one
 * list, while Read parses a new one on every call.
 */
#include "online/models/MpFranchises.h"

#include <algorithm>

#include "engine/core/persistence/JsonConverter.h"
#include "platform/ProcessWide.h"
#include "platform/serial/Visitor.h"

namespace torvek {

namespace {

struct ShippedFranchises {
    const MpFranchises list = MpFranchises::Read();
};

}  // namespace

const MpFranchises& MpFranchises::Instance() {
    return ProcessWide<ShippedFranchises>().list;
}

MpFranchises MpFranchises::Read() {
    return JsonConverter::FromResFile<MpFranchises>("Data/Scriptables/MP/Franchises");
}

// The pointer leads into ListFranchises, so it lasts only as long as that vector stays unchanged.
const MpFranchise* MpFranchises::GetFranchiseById(int id) const {
    const auto found = std::ranges::find(ListFranchises, id, &MpFranchise::Id);
    return found != ListFranchises.end() ? &*found : nullptr;
}

void MpFranchises::Fields(serial::Visitor& field) {
    field("ListFranchises", ListFranchises);
}

}  // namespace torvek
