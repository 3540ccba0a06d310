#include <filesystem>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/FreshProcess.h"
#include "engine/career/CareerDamage.h"
#include "engine/core/persistence/DataSaver.h"
#include "platform/DataFolder.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

enum class Store { Memory, Disk };

// A career some way into its first season, with a data folder that goes when it does.
class BenchCareer {
public:
    explicit BenchCareer(Store store) : career(OpenStore(store)) { career.PlayUntilDay(20); }
    ~BenchCareer() {
        MainLoop::Settle();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    test::Career* operator->() { return &career; }

private:
    std::shared_ptr<IDataSaver> OpenStore(Store store) const {
        if (store == Store::Memory) return std::make_shared<MemoryDataSaver>();
        DataFolder::Set(folder);
        return std::make_shared<DataSaver>();
    }

    const bench::FreshProcess process;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvek-bench-" + std::to_string(getpid()));
    test::Career career;
};

// FinishGameDay with its saves, on the days of the regular season.
void Day(benchmark::State& state, Store store) {
    BenchCareer career(store);
    for (auto _ : state) {
        state.PauseTiming();
        career->pilot->PlayUntil([](const Season& season) {
            return season.hasToFinishDay && !season.isPreseason && !season.isInPlayoffs();
        });
        state.ResumeTiming();
        career->pilot->Step();
    }
}

void SeasonSave(benchmark::State& state, Store store) {
    BenchCareer career(store);
    for (auto _ : state) career->store.SaveSeason(true);
}

void SeasonLoad(benchmark::State& state, Store store) {
    BenchCareer career(store);
    for (auto _ : state) {
        career->store.RestartGame();
        benchmark::DoNotOptimize(career->store.GetSeason());
    }
}

// The search for damage that opens a career: every file of the slot read, the coach and the league loaded afresh.
void FindDamage(benchmark::State& state) {
    BenchCareer career(Store::Disk);
    for (auto _ : state) {
        state.PauseTiming();
        career->data.RestartGame();
        career->store.RestartGame();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CareerDamage::FindInSlot());
    }
}

// The work is done on other threads, and part of it is waiting for the disk.
void ByTheClock(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Day, Memory, Store::Memory)->Apply(ByTheClock);
BENCHMARK_CAPTURE(Day, Disk, Store::Disk)->Apply(ByTheClock);
BENCHMARK_CAPTURE(SeasonSave, Memory, Store::Memory)->Apply(ByTheClock);
BENCHMARK_CAPTURE(SeasonSave, Disk, Store::Disk)->Apply(ByTheClock);
BENCHMARK_CAPTURE(SeasonLoad, Memory, Store::Memory)->Apply(ByTheClock);
BENCHMARK_CAPTURE(SeasonLoad, Disk, Store::Disk)->Apply(ByTheClock);
BENCHMARK(FindDamage)->Apply(ByTheClock);

}  // namespace
}  // namespace torvek
