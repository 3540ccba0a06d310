#pragma once

#include "platform/OrderedMap.h"

namespace torvek {

class BasketballGameScore;

// What is reported of a live-event game.
struct MpLiveEventGameResult {
    explicit MpLiveEventGameResult(const BasketballGameScore& gameScore);

    // 0 when the key is absent.
    static int GetStatsValue(const OrderedMap<int, int>& stats, int key);

    int HomeScore;
    int VisitorScore;
};

}  // namespace torvek
