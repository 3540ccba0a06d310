/*
 * Maps a franchise's members to their serialized keys, through which MpFranchises fills its list
 * from the shipped resource.
 */
#include "online/models/MpFranchise.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void MpFranchise::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("Logo", Logo);
    field("AltLogo", AltLogo);
    field("Color", Color);
    field("IsPrivate", IsPrivate);
    field("CodeBackendKey", CodeBackendKey);
}

}  // namespace torvek
