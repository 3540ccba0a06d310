/*
 * Fits the shared story to basketball with two names and the overrides that supply and rank the
 * legends.
 */
#pragma once

#include "engine/narrative/story/BaseNeverendingEngine.h"

namespace torvek {

class BasketNeverendingEngine final : public BaseNeverendingEngine {
public:
    BasketNeverendingEngine() : BaseNeverendingEngine("Zirido Voskar", "Rezezir Zevidor") {}

private:
    PlayerList Legends() const override;
    double StarQuality(const SportsPlayer& legend) const override;
};

}  // namespace torvek
