#pragma once

#include <string>

#include "engine/basketball/match/BasketGameStats.h"
#include "platform/OrderedMap.h"

namespace torvek {

// One side's box scores by player id: the starters first, then the others as they came into play.
using BoxScores = OrderedMap<std::string, BasketGameStats>;

}  // namespace torvek
