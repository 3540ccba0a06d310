#include <filesystem>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "bench/FreshProcess.h"
#include "engine/career/CareerDamage.h"
#include "engine/core/persistence/DataSaver.h"
#include "platform/DataFolder.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

enum class Store { Memory, Disk };

constexpr int DAY_REACHED = 20;

// A career some way into its first season, or a later one, with a data folder that goes when it does.
class BenchCareer {
public:
    explicit BenchCareer(Store store, int season = 1) : career(OpenStore(store)) {
        career.pilot->PlayUntil(
            [&](const Season& league) {
                return career.Coach().SeasonsCount == season && league.currentDay == DAY_REACHED && !league.isOffseason;
            },
            season);
    }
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

// So that a file is read from the disk again, as on the first start after the device's.
void DropFromMemory(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const int file = open(entry.path().c_str(), O_RDONLY);
        if (file < 0) continue;
        fdatasync(file);
        posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
        close(file);
    }
}

enum class Cache { Kept, Dropped };

// The search for damage that opens a career: every file of the slot read to the end, the coach and the league loaded
// afresh. Once in the first season, and once in the third, with its history and its many articles.
void FindDamage(benchmark::State& state, int season, Cache cache) {
    BenchCareer career(Store::Disk, season);
    for (auto _ : state) {
        state.PauseTiming();
        career->data.RestartGame();
        career->store.RestartGame();
        MainLoop::Settle();
        if (cache == Cache::Dropped) DropFromMemory(DataFolder::Get());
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
BENCHMARK_CAPTURE(FindDamage, FirstSeason, 1, Cache::Kept)->Apply(ByTheClock);
BENCHMARK_CAPTURE(FindDamage, ThirdSeason, 3, Cache::Kept)->Apply(ByTheClock);
BENCHMARK_CAPTURE(FindDamage, ThirdSeasonFromDisk, 3, Cache::Dropped)->Apply(ByTheClock);

}  // namespace
}  // namespace torvek
