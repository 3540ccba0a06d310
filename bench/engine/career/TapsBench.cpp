// The taps that wait on the engine, on disk, from the tap to the screen that follows. Each run starts from the same
// files and the same dice, kept at the moment of the tap.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/career/CareerDamage.h"
#include "engine/career/NewCareer.h"
#include "engine/career/SportWiring.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/services/AnalyticsSender.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/Files.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

using Moment = std::function<bool(const Season&)>;
using Keep = std::function<void()>;

constexpr std::uint64_t SEED = 1;
constexpr int SEASONS_TO_REACH_A_MOMENT = 3;

// The files of a career at one moment, and the folder where each run plays on from a copy of them.
class KeptMoment {
public:
    // No moment keeps an empty folder.
    explicit KeptMoment(const Moment& isReached)
        : KeptMoment([&](Autopilot& pilot, const Keep& keep) {
              if (!isReached) return;
              pilot.PlayUntil(isReached, SEASONS_TO_REACH_A_MOMENT);
              keep();
          }) {}

    // `play` plays a new career on, and calls `keep` at the moment, or at each that may be the one.
    explicit KeptMoment(const std::function<void(Autopilot& pilot, const Keep& keep)>& play) {
        Open();
        play(*Autopilot::TakeOver(), [&] {
            MainLoop::Settle();
            fs::remove_all(kept);
            fs::copy(folder, kept, fs::copy_options::recursive);
        });
        ResetProcess();
    }
    ~KeptMoment() {
        ResetProcess();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::remove_all(kept, ignored);
    }
    KeptMoment(const KeptMoment&) = delete;
    KeptMoment& operator=(const KeptMoment&) = delete;

    // A fresh process on a fresh copy of the files, and the disk quiet: the copy is flushed, as the store flushes what
    // it writes, and nothing else is. Not timed.
    void Restore() {
        ResetProcess();
        fs::remove_all(folder);
        if (fs::exists(kept)) {
            fs::copy(kept, folder, fs::copy_options::recursive);
            for (const auto& entry : fs::recursive_directory_iterator(folder)) Files::Flush(entry.path());
            Files::Flush(folder);
            Files::Flush(folder.parent_path());
        }
        Entropy::Seed(SEED);
        DataFolder::Set(folder);
    }

    // The engine started as the game scene starts it.
    void Open() {
        Restore();
        Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
    }

    // The engine started as the main menu starts it, with no career opened, so nothing read yet.
    void OpenTheMenu() {
        Restore();
        DataContainer& data = DataContainer::Instance();
        data.AnalyticsSender = std::make_shared<AnalyticsSender>();
        data.AnalyticsSender->Init();
        data.StringProvider = {std::shared_ptr<void>(), &TranslationService::Instance()};  // not owned
        TorvekEngine engine{.DataSaver = std::make_shared<DataSaver>()};
        engine.Init(GameType::Basketball);
        engine.DataSaver->SetCurrentGameId(data.GetLastGameSaveId());
        MainLoop::Settle();
    }

private:
    const std::string name = "torvek-bench-" + std::to_string(getpid());
    const fs::path folder = fs::temp_directory_path() / name;
    const fs::path kept = fs::temp_directory_path() / (name + "-kept");
};

void FinishDay(bool shouldSave = true) {
    const auto season = SportWiring::Current().GetSeason();
    TorvekEngine::FinishGameDay(season, std::make_shared<AnalyticsSender>(), shouldSave).Wait();
    MainLoop::Settle();
}

// As the hub has it: out of the playoffs, whether beaten or never in.
bool IsCoachOut(const Season& season) {
    const auto& stillIn =
        season.listPlayoffsFinaleTeamIds.empty() ? season.listPlayoffsTeamIds : season.listPlayoffsFinaleTeamIds;
    return !ListExtensions::Contains(stillIn, DataContainer::Instance().getPlayerTeamId());
}

// "Start my career" on the club's sheet.
void FoundTheClub(benchmark::State& state) {
    KeptMoment moment(Moment{});
    for (auto _ : state) {
        state.PauseTiming();
        moment.Open();
        const CareerChoices choices = Autopilot::TakeOver()->choices;
        state.ResumeTiming();
        NewCareer::Create(choices);
        MainLoop::Settle();
    }
}

// Day 21 of the first season, whose backup was made a week before, when the career was last opened.
void PlayToDay21BackedUpOnDay14(Autopilot& pilot, const Keep& keep) {
    const auto isOnDay = [](int day) {
        return [day](const Season& season) {
            return season.currentDay == day && !season.isPreseason && !season.hasToFinishDay;
        };
    };
    pilot.PlayUntil(isOnDay(14));
    DataContainer::Instance().GetDataSaver().CopySaveFolder();
    pilot.PlayUntil(isOnDay(21));
    keep();
}

// "Continue" on the main menu, whose engine is running with no career loaded: the loading screen backs the career up
// unless it is damaged, then the game scene starts the engine again and opens the career, looking for damage again.
void ContinueFromTheMenu(benchmark::State& state) {
    KeptMoment moment(PlayToDay21BackedUpOnDay14);
    for (auto _ : state) {
        state.PauseTiming();
        moment.OpenTheMenu();
        DataContainer& data = DataContainer::Instance();
        state.ResumeTiming();
        data.SetGameSaveId(data.GetLastGameSaveId());
        if (CareerDamage::FindInSlot().empty()) data.GetDataSaver().CopySaveFolder();
        Autopilot::Start(GameType::Basketball, std::make_shared<DataSaver>());
        MainLoop::Settle();
    }
}

// The loading screen's part of it.
void BackUpTheCareer(benchmark::State& state) {
    KeptMoment moment(PlayToDay21BackedUpOnDay14);
    for (auto _ : state) {
        state.PauseTiming();
        moment.Open();
        state.ResumeTiming();
        DataContainer::Instance().GetDataSaver().CopySaveFolder();
    }
}

// "Continue" after the last game of the preseason: the regular season's schedule is made and saved.
void ContinueAfterThePreseason(benchmark::State& state) {
    KeptMoment moment([](const Season& season) {
        const auto& scheduled = dynamic_cast<const ScheduledSeason&>(season);
        return scheduled.isPreseason && scheduled.hasToFinishDay &&
               scheduled.currentDay + 1 == std::ssize(scheduled.listGamedaysIds);
    });
    for (auto _ : state) {
        state.PauseTiming();
        moment.Open();
        state.ResumeTiming();
        FinishDay();
    }
}

// "Continue" after the game that puts the coach out of the playoffs: the hub plays the rest of them, a day at a time,
// and saves them once they are over, as nothing shows them before.
void ContinueOutOfThePlayoffs(benchmark::State& state) {
    KeptMoment moment([](Autopilot& pilot, const Keep& keep) {
        const Moment isCoachGameOver = [](const Season& season) {
            return season.isInPlayoffs() && season.hasToFinishDay;
        };
        for (int game = 0; game < SEASONS_TO_REACH_A_MOMENT * 100; ++game) {
            pilot.PlayUntil(isCoachGameOver, SEASONS_TO_REACH_A_MOMENT);
            keep();
            FinishDay();
            if (IsCoachOut(*SportWiring::Current().RequireSeason())) return;
        }
        throw std::runtime_error("The coach is never put out of the playoffs");
    });
    for (auto _ : state) {
        state.PauseTiming();
        moment.Open();
        state.ResumeTiming();
        const auto season = SportWiring::Current().RequireSeason();
        do {
            FinishDay(false);
        } while (!season->isSeasonComplete());
        TorvekEngine::SaveSeasonAndPlayer(*season, true);
        MainLoop::Settle();
    }
}

// A common day of the regular season, for comparison.
void ContinueAfterAGame(benchmark::State& state) {
    KeptMoment moment(
        [](const Season& season) { return season.currentDay == 30 && !season.isPreseason && season.hasToFinishDay; });
    for (auto _ : state) {
        state.PauseTiming();
        moment.Open();
        state.ResumeTiming();
        FinishDay();
    }
}

void ByTheClock(benchmark::internal::Benchmark* run) {
    run->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1);
}

BENCHMARK(FoundTheClub)->Apply(ByTheClock);
BENCHMARK(ContinueFromTheMenu)->Apply(ByTheClock);
BENCHMARK(BackUpTheCareer)->Apply(ByTheClock);
BENCHMARK(ContinueAfterThePreseason)->Apply(ByTheClock);
BENCHMARK(ContinueOutOfThePlayoffs)->Apply(ByTheClock);
BENCHMARK(ContinueAfterAGame)->Apply(ByTheClock);

}  // namespace
}  // namespace torvek
