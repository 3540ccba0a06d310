#pragma once

#include <memory>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Resources.h"
#include "tests/support/basketball/Teams.h"

// Games without a league around them, for tests and benchmarks.
namespace torvek::test {

inline void InstallStrategies() {
    Resources::SetSport("basketball");
    BasketballDataContainer::Instance().GameStrategies = BasketballGameStrategies::Load();
}

// At the tip-off, between two generated teams.
inline BasketballGame GeneratedGame(bool isStreetGame = false, bool isMultiplayer = false) {
    InstallStrategies();
    const auto home = GeneratedTeam("Northgate", "Herons");
    const auto visitor = GeneratedTeam("Southmere", "Otters");
    return BasketballGame(home, visitor, isStreetGame, isMultiplayer);
}

// A counter or a figure of BasketGameStats, added up over one side.
template <class Figure>
int Total(const BoxScores& boxScores, Figure figure) {
    return ListExtensions::SumBy(boxScores, [figure](const auto& entry) { return std::invoke(figure, entry.second); });
}

}  // namespace torvek::test
