#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// The special rules of one game. A league game has none.
class BaseballGameConfig final : public serial::Record {
public:
    SERIAL_RECORD();

    std::string userTeamId;  // without one, the two difficulties leave the chance of a hit alone
    bool isHardMode = false;
    bool isExtremeMode = false;
    bool isMpMode = false;
    bool isTowerMode = false;  // only part of the save format
    bool isCatcherSlugfest = false;
};

}  // namespace torvek
