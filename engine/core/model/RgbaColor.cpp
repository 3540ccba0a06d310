/*
 * Names the four colour components for reading a data asset.
 */
#include "engine/core/model/RgbaColor.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void RgbaColor::Fields(serial::Visitor& field) {
    field("r", r);
    field("g", g);
    field("b", b);
    field("a", a);
}

}  // namespace torvek
