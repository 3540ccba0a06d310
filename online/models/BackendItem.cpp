/*
 * Names the keys under which a catalog item's custom data is read.
 */
#include "online/models/BackendItem.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void BackendItem::Fields(serial::Visitor& field) {
    field("points", points);
    field("PlayerId", PlayerId);
}

}  // namespace torvek
