#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// One play that an offense or a defense can call.
class FootballGameStrategy final : public serial::Record {
public:
    static constexpr int TYPE_RUNNING_PLAY = 0;
    static constexpr int TYPE_PASSING_SHORT_PLAY = 1;
    static constexpr int TYPE_PASSING_MEDIUM_PLAY = 2;
    static constexpr int TYPE_PASSING_LONG_PLAY = 3;
    static constexpr int TYPE_PUNT = 4;
    static constexpr int TYPE_FG = 5;

    bool IsRun() const { return type == TYPE_RUNNING_PLAY; }
    bool IsKick() const { return type == TYPE_PUNT || type == TYPE_FG; }
    int getPassingMalus(int offensiveStrategyType) const;
    std::string GetFormattedPassingMalus() const;

    SERIAL_RECORD();

    int id = 0;  // unique within its list, and below 100
    std::string name;
    std::string description;

    // Of an offense play.
    int type = TYPE_RUNNING_PLAY;
    bool isLongPass = false;
    int distanceType = 0;  // 0 or 1: which coaching style the pass suits
    int passBonus = 0;     // percentage points
    int runBonus = 0;      // yards

    // Of a defense play.
    int counter = TYPE_RUNNING_PLAY;  // the type of play that it expects
    int malusRun = 0;                 // yards
    int malusShortPass = 0;           // percentage points
    int malusMediumPass = 0;

    std::vector<int> listPlayerPositions;  // who may carry or catch the ball
};

using FootballPlayList = std::vector<FootballGameStrategy>;

// Null when the list has no such play.
const FootballGameStrategy* FindPlayById(const FootballPlayList& plays, int id);

// The playbook that all teams share, from "Data/strategies".
struct FootballGameStrategies {
    static std::shared_ptr<const FootballGameStrategies> Load();

    // Throws unless every team can find a call in every situation, and the learners can tell the plays apart.
    void RequireUsable() const;

    void Fields(serial::Visitor& field);

    FootballPlayList listOffenseStrategies;
    FootballPlayList listDefenseStrategies;
};

}  // namespace torvek
