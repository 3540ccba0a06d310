#pragma once

#include <string>

#include "engine/core/model/SportsSeasonHistory.h"

namespace torvek {

class BaseballSeason;

// Two values that travel together: here a season leader's id and his team's.
struct Pair final : serial::Record {
    Pair() = default;
    Pair(std::string item1, std::string item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    SERIAL_RECORD();

    std::string Item1;
    std::string Item2;
};

// One archived baseball season, with the leaders of four statistics.
class BaseballSeasonHistory final : public SportsSeasonHistory {
public:
    using SportsSeasonHistory::SportsSeasonHistory;

    // Reads the leaders before the teams roll over. A statistic that nobody leads stays empty.
    void SetSeasonStats(const BaseballSeason& season);

    SERIAL_RECORD();

    Pair HomerunsChampionAndTeamId;
    Pair StealsChampionAndTeamId;
    Pair EraChampionAndTeamId;
    Pair StrikeoutsChampionAndTeamId;
};

}  // namespace torvek
