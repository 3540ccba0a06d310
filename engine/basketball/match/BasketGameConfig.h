#pragma once

#include "platform/serial/Record.h"

namespace torvek {

// The special rules of one game. A league game leaves them as they are here.
class BasketGameConfig final : public serial::Record {
public:
    SERIAL_RECORD();

    bool IsHardMode = false;
    bool IsExtremeMode = false;
    bool IsStreetGame = false;
    bool AreThreePointersAllowed = true;    // otherwise they count 2
    bool IsSuperBlockEnabled = false;       // doubles the chance
    bool IsSuperStealEnabled = false;       // likewise
    bool IsDunkBonusEnabled = false;        // a basket in the paint counts one more
    bool IsFourPointsBonusEnabled = false;  // about one three-pointer in three counts one more
    bool IsRookieFriday = false;            // rookies shoot far better
};

}  // namespace torvek
