#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/match/BoxScores.h"
#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

// What a game asks about one side hundreds of times, worked out once: who sits, where each box score is, and what the
// strategies add up to. It is never saved, and notices by itself when the team has changed between two actions.
class SideIndex {
public:
    // Throws unless five players are on the floor.
    void RefreshLineup(const BasketballTeam& team, const BasketballPlayerList& playersOnFloor);
    // Throws when the catalogue lacks one of the team's strategies.
    void RefreshStrategies(const BasketballTeam& team, const std::shared_ptr<const BasketballGameStrategies>& current);

    // Adds his box score if he has none, which may move the others.
    BasketGameStats& StatsOf(const BasketballPlayer& player, BoxScores& boxScores, bool isStreetGame);

    const std::vector<BasketballPlayer*>& Bench() const { return bench; }  // in roster order
    const StrategyBonuses& Offense() const { return offense; }
    const StrategyBonuses& Defense() const { return defense; }

private:
    static constexpr std::size_t UNKNOWN_PLACE = static_cast<std::size_t>(-1);

    bool IsSameFloor(const BasketballPlayerList& playersOnFloor) const;
    std::size_t NumberOf(const BasketballPlayer& player) const;  // 0 when he is not on the roster

    BasketballPlayerList roster;
    std::vector<std::size_t> boxScorePlaces;  // one for each player of the roster
    std::array<const BasketballPlayer*, BasketballTeam::STARTERS_COUNT> floor{};
    std::array<std::size_t, BasketballTeam::STARTERS_COUNT> floorNumbers{};  // their places in the roster, from 1
    std::vector<BasketballPlayer*> bench;

    std::shared_ptr<const BasketballGameStrategies> catalogue;
    std::array<int, 4> strategyIds{};
    StrategyBonuses offense;
    StrategyBonuses defense;
};

}  // namespace torvek
