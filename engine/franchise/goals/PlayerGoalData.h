#pragma once

#include <string>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// What a favourite player is working towards.
class PlayerGoal : public serial::Record {
public:
    bool IsFinished() const { return CurrentProgress >= Target; }

    SERIAL_RECORD();

    std::string MetadataId;
    int Target = 0;
    int CurrentProgress = 0;
};

// The career's favourite player, and how far every favourite so far has come.
class PlayerGoalData : public serial::Record {
public:
    SERIAL_RECORD();

    std::string FavoritePlayerId;  // stays set when that player leaves the team
    OrderedMap<std::string, int> MapPlayerIdAndlevel;
    OrderedMap<std::string, PlayerGoal> MapPlayerIdAndGoal;
};

}  // namespace torvek
