#pragma once

#include <array>
#include <cstddef>

#include "engine/core/util/Require.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {

// Up to eleven players of one play, in roster order. It borrows them, so that a play allocates nothing.
class Squad {
public:
    static Squad OffenseOf(const FootballTeam& team) { return Of<&FootballPlayer::isOffensive>(team); }
    static Squad DefenseOf(const FootballTeam& team) { return Of<&FootballPlayer::isDefensive>(team); }

    void Add(FootballPlayer& player) { players.at(count++) = &player; }

    // Throws when the team is too short of players to have one there.
    FootballPlayer& at(std::size_t index) const {
        return Require(index < count ? players[index] : nullptr, "player on the field");
    }

    FootballPlayer* const* begin() const { return players.data(); }
    FootballPlayer* const* end() const { return players.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    template <bool (FootballPlayer::*IS_IN_SQUAD)() const>
    static Squad Of(const FootballTeam& team) {
        Squad squad;
        for (const auto& player : team.listPlayers) {
            if ((*player.*IS_IN_SQUAD)()) squad.Add(*player);
            if (squad.count == squad.players.size()) break;
        }
        return squad;
    }

    std::array<FootballPlayer*, FootballTeam::PLAYERS_PER_SQUAD> players{};
    std::size_t count = 0;
};

}  // namespace torvek
