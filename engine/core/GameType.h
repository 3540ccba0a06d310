#pragma once

#include <cstdint>

namespace torvek {

// The sport that the engine runs. Hockey has a number but no league.
enum class GameType : std::int32_t { Baseball = 0, Basketball = 1, Football = 2, Hockey = 3 };

}  // namespace torvek
