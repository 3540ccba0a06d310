#include "engine/basketball/match/FloorLottery.h"

#include <algorithm>

#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {

void FloorLottery::Rank(const Floor& floor, double BasketballPlayer::*rate) {
    Entries unranked;
    for (std::size_t slot = 0; slot < floor.size(); ++slot) {
        // max also turns NaN into 0
        unranked[slot] = {floor[slot], static_cast<int>(slot), std::max(0.0, floor[slot]->*rate)};
    }
    // Counted rather than sorted: equal rates keep their order.
    for (std::size_t i = 0; i < unranked.size(); ++i) {
        std::size_t rank = 0;
        for (std::size_t j = 0; j < i; ++j) rank += unranked[j].rate >= unranked[i].rate;
        for (std::size_t j = i + 1; j < unranked.size(); ++j) rank += unranked[j].rate > unranked[i].rate;
        ranked[rank] = unranked[i];
    }
}

int FloorLottery::Draw(const BasketballPlayer* leftOut, bool dropsFraction) const {
    // Those who take part, by their places in the ranking; gathered without a branch, as a place cannot be predicted.
    std::array<std::size_t, BasketballTeam::STARTERS_COUNT> taking;
    std::size_t count = 0;
    double total = 0;
    for (std::size_t place = 0; place < ranked.size(); ++place) {
        const bool takesPart = ranked[place].player != leftOut;
        taking[count] = place;
        count += takesPart;
        total += takesPart ? ranked[place].rate : 0.0;  // adding nothing to a total of 0 or more changes no bit
    }
    if (count == 0) return -1;

    const double limit = dropsFraction ? ToInt(total) : total;
    const double ticket = RandomExtension::NextDouble() * limit;
    double runningTotal = 0;
    std::size_t passedOver = 0;
    for (std::size_t i = 0; i < count; ++i) {
        runningTotal += ranked[taking[i]].rate;
        passedOver += runningTotal <= ticket;
    }
    const std::size_t drawn = passedOver < count
                                  ? passedOver
                                  : static_cast<std::size_t>(RandomExtension::NextInt(static_cast<int>(count) - 1));
    return ranked[taking[drawn]].slot;
}

}  // namespace torvek
