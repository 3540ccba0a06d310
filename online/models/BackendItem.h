#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// The custom data of a catalog item: what it grants.
struct BackendItem {
    void Fields(serial::Visitor& field);

    int points = 0;        // of a "training" item
    std::string PlayerId;  // the unique id of the legend of a "player" item
};

}  // namespace torvek
