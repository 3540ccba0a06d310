#pragma once

#include <array>

#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

// A draw among the five on the floor by one of their rates: who gets a pass, who a rebound. A game holds hundreds of
// these draws, so the five are ranked only when the lineup changes or the game is taken up again, the highest rate
// first and equal rates in the order of their slots: nothing in the play itself changes a rate.
class FloorLottery {
public:
    using Floor = std::array<const BasketballPlayer*, BasketballTeam::STARTERS_COUNT>;

    // The players by slot, none of them null.
    void Rank(const Floor& floor, double BasketballPlayer::*rate);

    // The slot drawn, or -1 when nobody takes part. `leftOut`, which may be null, takes no part: the very player on
    // the floor, not a namesake. Only the rates up to their total take part, without its fraction when
    // `dropsFraction`; without any rate, all have the same chance.
    int Draw(const BasketballPlayer* leftOut, bool dropsFraction) const;

private:
    struct Entry {
        const BasketballPlayer* player;
        int slot;
        double rate;
    };
    using Entries = std::array<Entry, BasketballTeam::STARTERS_COUNT>;

    Entries ranked{};
};

}  // namespace torvek
