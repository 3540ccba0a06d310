#pragma once

#include "engine/core/model/SportsSeasonHistory.h"

namespace torvek {

// One archived football season.
class FootballHistory final : public SportsSeasonHistory {
public:
    using SportsSeasonHistory::SportsSeasonHistory;

    SERIAL_RECORD();
};

}  // namespace torvek
