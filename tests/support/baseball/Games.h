#pragma once

#include <cstddef>

#include "engine/baseball/match/BaseballGame.h"
#include "tests/support/baseball/Teams.h"

// Baseball games without a season around them, for tests and benchmarks.
namespace torvek::test {

inline BaseballTeamList GeneratedBaseballTeams(std::size_t count) {
    BaseballTeamList teams(count);
    for (auto& team : teams) team = GeneratedBaseballTeam();
    return teams;
}

// What a computer does with its teams between two games.
inline void TurnOverLineups(const BaseballGame& finished) {
    for (const auto& team : {finished.HomeTeam, finished.VisitorTeam}) {
        team->rotateLineup(true, false);
        team->updateStealsStrategy();
        team->teamStrategyLearner.onGameEnd(team.get() == &finished.WinnerTeam());
    }
}

}  // namespace torvek::test
