#pragma once

#include "engine/narrative/story/BaseNeverendingEngine.h"

namespace torvek {

// The story in football. The antagonist's star is the best rated of the shipped free agents, of whom the story only
// ever takes copies.
class FootballNeverendingEngine final : public BaseNeverendingEngine {
public:
    FootballNeverendingEngine() : BaseNeverendingEngine("Zirudid Voskar", "Ruvu Zavevur") {}

private:
    PlayerList Legends() const override;
    double StarQuality(const SportsPlayer& legend) const override;
};

}  // namespace torvek
