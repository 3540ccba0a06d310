#pragma once

#include "platform/serial/Record.h"

namespace torvek {

// A colour in a data asset, each component from 0 to 1.
struct RgbaColor {
    void Fields(serial::Visitor& field);

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

}  // namespace torvek
