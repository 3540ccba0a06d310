#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// One team's line in the standings of one season.
class SportsTeamStats : public serial::Record {
public:
    static constexpr char NO_STREAK[] = "-";

    SportsTeamStats() = default;
    explicit SportsTeamStats(std::string teamId);

    // The share of regular-season games won, 0 before the first.
    double percentage() const;
    void reinitPlayoffsStats();
    void reinitStats();

    SERIAL_RECORD();

    std::string teamId;
    int wins = 0;
    int loses = 0;
    int playoffsWins = 0;
    int playoffsLoses = 0;
    std::string streak = NO_STREAK;
};

}  // namespace torvek
