#include <benchmark/benchmark.h>

#include "bench/FreshProcess.h"
#include "engine/football/match/FootballGameScore.h"
#include "engine/narrative/feed/FootballFieldPersonaEngine.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

// One game as the day loop plays it: with the commentator listening, up to the recorded result and what both teams
// learn from it.
void SimulatedFootballGame(benchmark::State& state) {
    const bench::FreshProcess process;
    test::football::UseFootball().makeFieldPersonaEngine = [] {
        return std::make_shared<FootballFieldPersonaEngine>();
    };
    FootballTeamList league(30);
    for (auto& team : league) team = test::football::GeneratedTeam();

    double points = 0;
    for (auto _ : state) {
        std::ranges::rotate(league, league.begin() + 1);
        const auto game = test::football::PlayedGame(league.front(), league[league.size() / 2]);
        FootballGameScore result;
        result.initFromGame(game.get());
        game->homeTeam->UpdateTeamStrategy(result.HomeStrategiesResults);
        game->visitorTeam->UpdateTeamStrategy(result.VisitorStrategiesResults);
        points += (result.getWinnerScore() + result.getLoserScore()) / 2.0;
    }
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SimulatedFootballGame)->Name("FootballGame")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace torvek
