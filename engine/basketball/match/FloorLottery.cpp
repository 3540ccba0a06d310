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
    Entries taking;
    int count = 0;
    double total = 0;
    for (const Entry& entry : ranked) {
        if (entry.player == leftOut) continue;
        taking[count++] = entry;
        total += entry.rate;
    }
    if (count == 0) return -1;

    const double limit = dropsFraction ? ToInt(total) : total;
    const double ticket = RandomExtension::NextDouble() * limit;
    double runningTotal = 0;
    int passedOver = 0;  // counted where a search would branch
    for (int i = 0; i < count; ++i) {
        runningTotal += taking[i].rate;
        passedOver += runningTotal <= ticket;
    }
    return taking[passedOver < count ? passedOver : RandomExtension::NextInt(count - 1)].slot;
}

}  // namespace torvek
