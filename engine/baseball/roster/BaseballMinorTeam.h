#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/baseball/roster/BaseballBatter.h"
#include "engine/baseball/roster/BaseballPitcher.h"
#include "engine/core/model/MinorTeam.h"

namespace torvek {

class BaseballTeam;

// The coach's affiliate. It plays off-screen whenever his team does, in a division with four teams that are only
// records, and its wins now and then improve a prospect.
class BaseballMinorTeam final : public MinorTeam {
public:
    BaseballMinorTeam() = default;
    BaseballMinorTeam(std::string name, std::string color);

    PlayerList Roster() const override { return ToPlayerList(ListBatters, ListPitchers); }
    // Null when he is not there, or not a T.
    template <class T = BaseballPlayer>
    std::shared_ptr<T> GetPlayerById(std::string_view playerId) const {
        return std::dynamic_pointer_cast<T>(MinorTeam::GetPlayerById(playerId));
    }
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;

    // Each does nothing when the player is not on the roster that he should leave. Neither checks a roster limit.
    void AddPlayerToMinorTeam(BaseballTeam& selectedTeam, const SportsPlayer& selectedPlayer);
    void RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam, const SportsPlayer& selectedPlayer);

    // Plays one day of the division, and tells whether the affiliate won.
    bool handleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IPostmanEngine& postmanEngine) override;
    int GetDivisionRank();  // from 1; it wins ties
    void CreateOtherDivisionTeamsIfNeeded();
    void GivePotentialTrainingToPlayers();
    void UpgradeTeamAfterSeason(bool isPreseason) override;

    SERIAL_RECORD();

    BaseballBatterList ListBatters;
    BaseballPitcherList ListPitchers;
    // Wins and losses. They carry over from season to season, on purpose.
    std::vector<std::pair<int, int>> listOtherDivisionTeamsRecord;
};

}  // namespace torvek
