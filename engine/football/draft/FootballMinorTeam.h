#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/model/MinorTeam.h"
#include "engine/football/roster/FootballPlayer.h"

namespace torvek {

class FootballTeam;

// The coach's football farm team. It plays off-screen whenever his team does, and a full roster never loses.
class FootballMinorTeam final : public MinorTeam {
public:
    FootballMinorTeam() = default;
    FootballMinorTeam(std::string name, std::string color);

    PlayerList Roster() const override { return ToPlayerList(ListPlayers); }
    // Null when he is not there, or not a T.
    template <class T = FootballPlayer>
    std::shared_ptr<T> GetPlayerById(std::string_view playerId) const {
        return std::dynamic_pointer_cast<T>(MinorTeam::GetPlayerById(playerId));
    }
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;

    // Each does nothing when the player is not on the roster that he should leave. Neither checks a roster limit.
    void AddPlayerToMinorTeam(FootballTeam& selectedTeam, const SportsPlayer& selectedPlayer);
    void RecallPlayerFromMinorTeam(FootballTeam& selectedTeam, const SportsPlayer& selectedPlayer);

    // Plays the farm team's game of the day, and tells whether it won.
    bool handleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IPostmanEngine& postmanEngine) override;
    // The players always take their whole after-season step, whatever the flag.
    void UpgradeTeamAfterSeason(bool isPreseason) override;

    SERIAL_RECORD();

    FootballPlayerList ListPlayers;
};

}  // namespace torvek
