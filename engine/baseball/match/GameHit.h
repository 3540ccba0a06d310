#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/OrderedMap.h"
#include "platform/serial/Record.h"

namespace torvek {

// One line of the scorebook: something that happened to a batter, a runner or a pitcher.
class GameHit final : public serial::Record {
public:
    static constexpr int OUT = 0;  // of the batter, or of a runner
    static constexpr int WALK = 1;
    static constexpr int SINGLE = 2;
    static constexpr int DOUBLE = 3;
    static constexpr int TRIPLE = 4;
    static constexpr int HOMERUN = 5;
    static constexpr int RUN = 6;
    static constexpr int PITCHING = 7;  // he takes the mound; every half-inning opens with one
    static constexpr int STRIKEOUT = 8;
    static constexpr int STEAL = 9;  // an attempt: an OUT follows when he is caught
    static constexpr int SACRIFICE = 10;
    static constexpr int ERROR = 11;  // the batter reaches base on one
    static constexpr int RBI = 12;    // never written

    GameHit() = default;
    GameHit(std::string hitterId, int result) : hitterId(std::move(hitterId)), result(result) {}

    bool isOut() const { return result == OUT || result == STRIKEOUT || result == SACRIFICE; }
    bool IsHit() const { return result >= SINGLE && result <= HOMERUN; }

    SERIAL_RECORD();

    std::string hitterId;
    int result = OUT;
    std::string errorName;  // the fielder who is charged with an ERROR
};

// One team's turns at bat, by inning from 1. The PITCHING records in it are those of the other team's pitchers.
using HitResults = OrderedMap<int, std::vector<GameHit>>;

}  // namespace torvek
