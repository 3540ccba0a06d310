#pragma once

#include "engine/narrative/story/BaseNeverendingEngine.h"

namespace torvek {

// The story in baseball. The antagonist's star is the best batter among the shipped free agents; the shipped
// table is only ever copied, so it need not be read again after she has taken him.
class BaseballNeverendingEngine final : public BaseNeverendingEngine {
public:
    BaseballNeverendingEngine() : BaseNeverendingEngine("Zevuv Voskar", "Duvo Vizezeridi") {}

private:
    PlayerList Legends() const override;
    double StarQuality(const SportsPlayer& legend) const override;
};

}  // namespace torvek
