#pragma once

#include <string>

#include "platform/serial/Record.h"

namespace torvek {

// How a computer team learns which statistic to sort its batting order by: it plays the key with the best score, and
// each result moves that score.
class TeamStrategyLearner final : public serial::Record {
public:
    static constexpr int LINEUP_STRAT_OPS = 0;
    static constexpr int LINEUP_STRAT_OBP = 1;
    static constexpr int LINEUP_STRAT_SLG = 2;
    static constexpr int LINEUP_STRAT_WOBA = 3;

    // Draws the four scores.
    TeamStrategyLearner();

    int getLineupSortStrategy() const;  // the first of equals
    std::string getLineupStrategyName() const;
    void onGameEnd(bool win);

    SERIAL_RECORD();

    int lineupOpsEfficiency = 0;
    int lineupObpEfficiency = 0;
    int lineupSlgEfficiency = 0;
    int lineupWobaEfficiency = 0;
};

}  // namespace torvek
