#pragma once

#include <string>

#include "platform/OrderedMap.h"

// What a game counts for each side, and hands on to its score.
namespace torvek {

// By FootballGame's GAME_STAT_ indexes; one that is missing is 0.
using FootballTeamStats = OrderedMap<int, int>;

using YardsByPlayerId = OrderedMap<std::string, int>;

}  // namespace torvek
