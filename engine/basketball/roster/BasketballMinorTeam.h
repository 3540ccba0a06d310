#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/model/MinorTeam.h"

namespace torvek {

class BasketballTeam;

// The coach's second roster. It plays off-screen whenever his team does, and wins more the more players it has.
class BasketballMinorTeam final : public MinorTeam {
public:
    BasketballMinorTeam() = default;
    BasketballMinorTeam(std::string name, std::string color);

    PlayerList Roster() const override { return ToPlayerList(ListPlayers); }
    const BasketballPlayerList& getListPlayers() const { return ListPlayers; }
    std::shared_ptr<BasketballPlayer> GetPlayerById(std::string_view playerId) const;
    void removeGivenPlayers(const PlayerList& listFreeAgentPlayers) override;

    // The key of the text that tells the coach why he may not send this player down; none when he may.
    static std::optional<std::string_view> GetSendDownRefusal(const BasketballTeam& team,
                                                              const BasketballPlayer& player,
                                                              std::string_view favoritePlayerId);

    // Each does nothing when the player is not on the roster that he should leave. Neither checks a roster limit.
    void AddPlayerToMinorTeam(BasketballTeam& team, const BasketballPlayer& player);
    void RecallPlayerFromMinorTeam(BasketballTeam& team, const BasketballPlayer& player);

    // Plays one game, and tells whether the farm team won it.
    bool handleMinorTeam(SportsTeam& foundTeam, bool hasWon, IPostmanEngine& postmanEngine) override;
    static void OnMinorTeamPlayed(BasketballPlayer& player) { player.Rest(); }
    void UpgradeTeamAfterSeason(bool isPreseason) override;

    SERIAL_RECORD();

    BasketballPlayerList ListPlayers;  // in the order in which they were sent down
};

}  // namespace torvek
