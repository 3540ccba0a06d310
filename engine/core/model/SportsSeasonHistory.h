#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One archived season. A sport adds the awards and figures that it remembers.
class SportsSeasonHistory : public serial::Record {
public:
    SportsSeasonHistory() = default;
    SportsSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs);

    SERIAL_RECORD();

    int Year = 0;
    std::string ChampionId;
    bool DidCoachMadePlayoffs = false;
};

}  // namespace torvek
