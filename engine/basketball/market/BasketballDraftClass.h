#pragma once

#include <memory>
#include <string_view>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/core/model/DraftClass.h"

namespace torvek {

// The year's basketball prospects, and the grades of the draft board.
class BasketballDraftClass final : public DraftClass {
public:
    static constexpr int PROSPECTS_COUNT = 75;

    PlayerList Prospects() const override { return ToPlayerList(ListPlayers); }
    PlayerList GeneratePlayers() override;
    int GetPlayersCount() const override { return PROSPECTS_COUNT; }  // of a new class
    std::shared_ptr<BasketballPlayer> getPlayerById(std::string_view playerId) const {
        return FindById(ListPlayers, playerId);
    }

    // Shown in place of a rookie's hidden rating: from 24 to 86.
    static int GetDraftRating(const SportsPlayer& player);
    int getDraftPickQuality(const SportsPlayer& player, int draftRound) const override;  // rounds count from 0

    SERIAL_RECORD();

    BasketballPlayerList ListPlayers;  // in the order in which they were generated
};

}  // namespace torvek
