#include <benchmark/benchmark.h>

#include "bench/FreshProcess.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "tests/support/basketball/Games.h"

namespace torvek {
namespace {

// One computer game as the day loop plays it, from the set-up to the recorded result. The teams take turns, so that
// the processor cannot learn one pairing by heart.
void ComputerGame(benchmark::State& state) {
    constexpr std::size_t TEAM_COUNT = 30;

    const bench::FreshProcess process;
    test::InstallStrategies();
    BasketballTeamList teams(TEAM_COUNT);
    for (auto& team : teams) team = test::GeneratedTeam();

    std::size_t home = 0;
    double points = 0;
    for (auto _ : state) {
        home = (home + 1) % TEAM_COUNT;
        BasketballGame game(teams[home], teams[(home + TEAM_COUNT / 2) % TEAM_COUNT], false, false);
        game.PlayToEnd();
        BasketballGameScore result;
        result.initFromGame(&game);
        points += (result.finalHomeTeamScore + result.finalVisitorTeamScore) / 2.0;
    }
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ComputerGame)->Name("BasketballGame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvek
