#include <benchmark/benchmark.h>

#include "bench/FreshProcess.h"
#include "engine/baseball/match/BaseballGameScore.h"
#include "tests/support/baseball/Games.h"

namespace torvek {
namespace {

// One computer game, from the first pitch to the recorded result and the next day's lineups.
void ComputerGame(benchmark::State& state) {
    const bench::FreshProcess process;
    BaseballTeamList teams = test::GeneratedBaseballTeams(30);

    double runs = 0;
    for (auto _ : state) {
        std::rotate(teams.begin(), teams.begin() + 1, teams.end());
        BaseballGame game(teams.front(), teams[teams.size() / 2]);
        game.PlayToEnd();
        BaseballGameScore result;
        result.initFromGame(&game);
        test::TurnOverLineups(game);
        runs += (result.homeTeamScore + result.visitorTeamScore) / 2.0;
    }
    state.counters["runs"] = benchmark::Counter(runs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ComputerGame)->Name("BaseballGame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvek
