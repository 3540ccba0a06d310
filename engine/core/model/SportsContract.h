#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// A player's contract, or an offer of one.
class SportsContract : public serial::Record {
public:
    static constexpr int LIFETIME_DURATION = 10;
    static constexpr int DEFAULT_FAN_FACTOR = 50;

    SportsContract() = default;
    SportsContract(int duration, double money, bool isExtension, bool isMinorTeam, std::string teamId = {},
                   int fanFactor = DEFAULT_FAN_FACTOR);

    // Years in the farm team do not count against a contract.
    bool isExpired() const { return remainingDuration == 0 && !isMinorTeam; }
    void addOneYear();

    SERIAL_RECORD();

    int duration = 0;
    double money = 0;  // a year, in the unit of player prices
    bool isExtension = false;
    bool isMinorTeam = false;
    bool isInternational = false;
    int remainingDuration = 0;
    std::string teamId;
    int fanFactor = DEFAULT_FAN_FACTOR;  // the popularity of the team that offers it
};

}  // namespace torvek
