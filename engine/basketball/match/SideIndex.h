#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/basketball/match/BasketballGameStrategies.h"
#include "engine/basketball/match/BoxScores.h"
#include "engine/basketball/match/FloorLottery.h"
#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

// The very player, or one with his id. Ids are long and nearly always differ in their first letter, which is looked at
// before the whole.
inline bool IsSamePlayer(const BasketballPlayer& player, const BasketballPlayer& other) {
    const std::string& id = player.id;
    const std::string& otherId = other.id;
    return &player == &other ||
           (id.size() == otherId.size() && (id.empty() || id.front() == otherId.front()) && id == otherId);
}

// What a game asks about one side hundreds of times, worked out once: who sits, where each box score is, how the five
// on the floor rank for a pass or a rebound, and what the strategies add up to. It is never saved, and notices by
// itself when the team or the floor has changed between two actions.
class SideIndex {
public:
    // Throws unless five players are on the floor.
    void RefreshLineup(const BasketballTeam& team, const BasketballPlayerList& playersOnFloor);
    // Ranks the floor again, for rates that may have changed since the lineup did.
    void RefreshRanking();
    // Throws when the catalogue lacks one of the team's strategies.
    void RefreshStrategies(const BasketballTeam& team, const std::shared_ptr<const BasketballGameStrategies>& current);

    // Adds his box score if he has none, which may move the others.
    BasketGameStats& StatsOf(const BasketballPlayer& player, BoxScores& boxScores, bool isStreetGame);
    // The same for the player in that slot of the floor.
    BasketGameStats& StatsAt(int slot, BoxScores& boxScores, bool isStreetGame);

    const FloorLottery& Passers() const { return passers; }
    const FloorLottery& Rebounders(bool isOffense) const { return isOffense ? offenseRebounders : defenseRebounders; }

    // In roster order, with all the rest that they are owed.
    const std::vector<BasketballPlayer*>& Bench() {
        SettleRest();
        return bench;
    }
    // Rest for everybody on the bench, owed until somebody looks at the bench or it changes: a few rests at once
    // give what they would have given one by one.
    void RestBench(int energy) { owedRest += energy; }
    void SettleRest();
    const StrategyBonuses& Offense() const { return offense; }
    const StrategyBonuses& Defense() const { return defense; }

private:
    static constexpr std::size_t UNKNOWN_PLACE = static_cast<std::size_t>(-1);

    bool IsSameFloor(const BasketballPlayerList& playersOnFloor) const;
    std::size_t NumberOf(const BasketballPlayer& player) const;  // 0 when he is not on the roster
    BasketGameStats& StatsOfNumber(std::size_t number, const BasketballPlayer& player, BoxScores& boxScores,
                                   bool isStreetGame);

    BasketballPlayerList roster;
    std::vector<std::size_t> boxScorePlaces;  // one for each player of the roster
    std::array<const BasketballPlayer*, BasketballTeam::STARTERS_COUNT> floor{};
    std::array<std::size_t, BasketballTeam::STARTERS_COUNT> floorNumbers{};  // their places in the roster, from 1
    std::vector<BasketballPlayer*> bench;
    int owedRest = 0;
    FloorLottery passers;
    FloorLottery offenseRebounders;
    FloorLottery defenseRebounders;

    std::shared_ptr<const BasketballGameStrategies> catalogue;
    std::array<int, 4> strategyIds{};
    StrategyBonuses offense;
    StrategyBonuses defense;
};

}  // namespace torvek
