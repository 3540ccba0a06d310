#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// A group of players that competes in the weekly tournament.
struct MpFranchise {
    void Fields(serial::Visitor& field);

    int Id = 0;
    std::string Name;
    std::string Description;
    std::string Logo;     // a resource path
    std::string AltLogo;  // likewise
    std::string Color;    // "#rrggbb"
    bool IsPrivate = false;
    std::string CodeBackendKey;  // the title-data key of a private franchise's join code
};

}  // namespace torvek
