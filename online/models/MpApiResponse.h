#pragma once

#include <optional>
#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// What the multiplayer server answers when it has no user or list to give.
class MpApiResponse : public serial::Record {
public:
    bool IsError() const { return error.has_value(); }
    bool IsRefusal() const { return IsError() || !success; }

    SERIAL_RECORD();

    std::optional<std::string> error;  // present on a refusal only
    std::string errorType;
    bool success = false;
    std::string message;
    int Points = 0;  // earned by a contest or live-event game; the energy left after a saga game
};

}  // namespace torvek
