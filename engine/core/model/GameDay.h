#pragma once

#include <memory>
#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One day of the schedule. A sport adds its games.
class GameDay : public serial::Record {
public:
    virtual void PrepareForSave() = 0;

    SERIAL_RECORD();

    std::string id;

protected:
    GameDay();
};

// How a schedule builder hands a new day to a season.
class IGameDayCreator {
public:
    virtual ~IGameDayCreator() = default;

    virtual void AddNewGameDay(std::shared_ptr<GameDay> gameDay) = 0;
};

}  // namespace torvek
