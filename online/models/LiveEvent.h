#pragma once

#include <cstdint>
#include <string>

#include "engine/basketball/match/BasketGameConfig.h"

namespace torvek {

// A competition for a limited time, which the operators describe in the title data.
struct LiveEvent {
    bool IsFinished() const;

    void Fields(serial::Visitor& field);

    std::string Id;
    std::string Name;
    std::string Description;
    std::string RewardLabel;
    std::string PointsLabel;
    std::string Color;
    int MaxEnergy = 0;
    BasketGameConfig GameConfig;  // carried along; the event's games are played without it
    std::int64_t endDateTs = 0;   // Unix seconds
    int WinPointsBonus = 0;
    int LossPointsBonus = 0;
    bool IsEnabled = false;
};

}  // namespace torvek
