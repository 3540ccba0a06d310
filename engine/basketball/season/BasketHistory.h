#pragma once

#include "engine/core/model/SportsSeasonHistory.h"

namespace torvek {

// One archived basketball season.
class BasketHistory final : public SportsSeasonHistory {
public:
    using SportsSeasonHistory::SportsSeasonHistory;

    SERIAL_RECORD();
};

}  // namespace torvek
