#pragma once

#include "platform/serial/Record.h"

namespace torvek {

// Where one franchise stands in the week's tournament.
class MpTournamentFranchiseRanking : public serial::Record {
public:
    SERIAL_RECORD();

    int id = 0;
    int points = 0;
    int ranking = 0;
    int wins = 0;
};

}  // namespace torvek
