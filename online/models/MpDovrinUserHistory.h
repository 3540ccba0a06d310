#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

class DovrinUser;

// A friend who has been played, as the device remembers them.
class MpDovrinUserHistory : public serial::Record {
public:
    void CopyFromDovrinUser(const DovrinUser& user, const std::string& gamerTag);
    std::string GetTeamName() const { return "The " + TeamCity + " " + TeamName; }

    SERIAL_RECORD();

    std::string GamerTag;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamLogo;
    std::string TeamColor;
};

}  // namespace torvek
