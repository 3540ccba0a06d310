#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/core/model/DraftClass.h"

namespace torvek {

class Season;

// The year's baseball prospects, the staff's ranking of them, and what teams and graders make of each.
class BaseballDraftClass final : public DraftClass {
public:
    static constexpr int BATTERS_COUNT = 70;
    static constexpr int PITCHERS_COUNT = 30;

    PlayerList Prospects() const override { return ToPlayerList(listBatters, listPitchers); }
    PlayerList GeneratePlayers() override;
    int GetPlayersCount() const override { return static_cast<int>(listBatters.size() + listPitchers.size()); }
    // Null when he is not there, or not a T.
    template <class T = BaseballPlayer>
    std::shared_ptr<T> getPlayerById(std::string_view playerId) const {
        return std::dynamic_pointer_cast<T>(DraftClass::getPlayerById(playerId));
    }
    void RemovePlayerFromList(const SportsPlayer& player);  // the ranking keeps him
    void AddProspectsFromHallOfFame(const Season& season);  // now and then, a legend's son

    int ChanceToRevealProspect() const override;

    static int GetDraftRating(const BaseballPlayer& player);
    int getDraftRankingByQvlStaff(const SportsPlayer& player) const;                     // from 0; -1 when unranked
    int getDraftPickQuality(const SportsPlayer& player, int draftRound) const override;  // rounds count from 0

    // How much a team with that draft strategy wants him.
    static int getBattersStrategySorter(const BaseballBatter& batter, int strategy);
    static int getPitchersStrategySorter(const BaseballPitcher& pitcher, int strategy);

    SERIAL_RECORD();

    BaseballBatterList listBatters;
    BaseballPitcherList listPitchers;
    std::vector<std::string> listRankedPlayers;  // ids, the best first
};

}  // namespace torvek
