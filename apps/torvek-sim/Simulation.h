#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameType.h"

namespace torvek {

struct SimulationOptions {
    GameType sport = GameType::Basketball;
    int seasons = 1;
    std::uint64_t seed = 1;
    std::string dataFolder;  // empty: the saves stay in memory
    std::string textsFile;   // empty: the texts are not kept
    bool signature = false;  // a last line with one hash of the season lines and the texts, timings left out
};

// Plays the seasons and prints their reports. False when any error was logged.
bool Simulate(const SimulationOptions& options);

}  // namespace torvek
