#pragma once

#include <string>
#include <utility>

#include "platform/serial/Record.h"

namespace torvek {

// What the list of careers shows of a save slot without having to load it.
class GameSaveMetadata : public serial::Record {
public:
    GameSaveMetadata() = default;
    explicit GameSaveMetadata(std::string gameId) : GameId(std::move(gameId)) {}

    SERIAL_RECORD();

    std::string GameId;
    std::string TeamLogo;
    std::string TeamName;  // city and name
    int SeasonDay = 0;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
};

}  // namespace torvek
