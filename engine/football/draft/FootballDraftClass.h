#pragma once

#include <memory>
#include <string_view>

#include "engine/core/model/DraftClass.h"
#include "engine/football/roster/FootballPlayer.h"

namespace torvek {

// The year's football prospects: rookies of any position, graded by their rating alone.
class FootballDraftClass final : public DraftClass {
public:
    static constexpr int PLAYERS_COUNT = 130;

    PlayerList Prospects() const override { return ToPlayerList(ListPlayers); }
    PlayerList GeneratePlayers() override;  // a new class in place of the old one
    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // Null when he is not there, or not a T.
    template <class T = FootballPlayer>
    std::shared_ptr<T> getPlayerById(std::string_view playerId) const {
        return std::dynamic_pointer_cast<T>(DraftClass::getPlayerById(playerId));
    }

    static int GetDraftRating(const FootballPlayer& player);
    int getDraftPickQuality(const SportsPlayer& player, int draftRound) const override;

    SERIAL_RECORD();

    FootballPlayerList ListPlayers;
};

}  // namespace torvek
