/*
 * Plays a career season after season with no screen. Simulate locks the data folder, counts the
 * failures that reach the log, and runs a Simulation, which lets an Autopilot make one move at a
 * time. Each move is timed, and the texts it brought go to the TextLog if there is one. A season's
 * report goes to stdout, and its untimed form into the signature. Progress and errors go to
 * stderr, out of the way of the JSON.
 */
#include "apps/torvek-sim/Simulation.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>

#include <unistd.h>

#include "apps/torvek-sim/SeasonReport.h"
#include "apps/torvek-sim/Signature.h"
#include "apps/torvek-sim/TextLog.h"
#include "engine/career/SportWiring.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Entropy.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

// The date decides which challenges are drawn, and so every draw after them.
constexpr Clock::Milliseconds FIXED_DATE{1'767'873'600'000};

std::shared_ptr<IDataSaver> OpenStore(const std::string& dataFolder) {
    if (dataFolder.empty()) return std::make_shared<MemoryDataSaver>();
    DataFolder::Set(dataFolder);
    return std::make_shared<DataSaver>();
}

// Says where the career stands, for the progress line and as part of the seed: a change of wording
// here changes the draws of every career. Weeks and days are shown counting from 1, so currentDay
// 4 in the regular season of year 2 gives "Year 2, day 5".
std::string PlaceInCareer() {
    const auto coach = DataContainer::Instance().GetPlayer();
    if (!coach) return "New career";

    const auto season = SportWiring::Current().RequireSeason();
    const std::string year = "Year " + std::to_string(coach->SeasonsCount);
    if (season->isOffseason) return year + ", offseason week " + std::to_string(season->offseasonDay + 1);
    return year + (season->isPreseason ? ", preseason day " : ", day ") + std::to_string(season->currentDay + 1);
}

// Ids come from the generator too: a career that goes on with the seed it began with would meet its own ids again.
void SeedForPlaceInCareer(std::uint64_t seed) {
    // Seed 7 at that place gives the text "7Year 2, day 5". Its characters fill the seed sequence,
    // and the first number drawn from the mixed generator becomes the seed, so the same seed at
    // the same place gives the same draws.
    const std::string place = std::to_string(seed) + PlaceInCareer();
    std::seed_seq mixer(place.begin(), place.end());
    Entropy::Seed(std::mt19937_64(mixer)());
}

// Returns to the start of the line and erases it, so each text replaces the last and an empty one
// clears the line. Nothing is written when stderr is not a terminal.
void ShowProgress(const std::string& text) {
    if (isatty(STDERR_FILENO)) std::cerr << "\r\033[K" << text << std::flush;
}

class Simulation {
public:
    Simulation(const SimulationOptions& options, const std::atomic<int>& errors) : errors(errors) {
        Clock::UseFake(FIXED_DATE);
        // Seeded before the start, so that whatever the start draws follows the seed, and again
        // below, once the career is open and its place can be read.
        Entropy::Seed(options.seed);
        pilot = Autopilot::Start(options.sport, OpenStore(options.dataFolder));
        SeedForPlaceInCareer(options.seed);
        if (options.signature) signature.emplace();
        if (options.textsFile.empty() && !signature) return;
        std::optional<std::filesystem::path> textsFile;
        if (!options.textsFile.empty()) textsFile = options.textsFile;
        // The log keeps the address of the signature, and the callback below keeps this object's,
        // so the signature must be in place first and the Simulation must stay where it was built.
        texts.emplace(textsFile, signature ? &*signature : nullptr);
        pilot->onRandomEvent = [this](const auto& eventTexts) { texts->AppendEvent(eventTexts); };
    }

    // A line of JSON, as the seasons' are.
    std::optional<std::string> SignatureLine() const {
        if (!signature) return std::nullopt;
        return R"({"signature":")" + signature->Hex() + R"("})";
    }

    // The season is closed too, so that another run goes on with the next one.
    void PlaySeason() {
        std::vector<double> dayMilliseconds;
        // Stops when closing is the next move, without making it, so that the report reads the
        // season still open. The Step at the end makes that move. Only the moves that finish a day
        // are timed for the report.
        for (auto move = pilot->NextMove(); move != Autopilot::Move::CloseSeason; move = pilot->NextMove()) {
            const double milliseconds = Step();
            if (move == Autopilot::Move::FinishDay) dayMilliseconds.push_back(milliseconds);
        }

        // The counter runs over the whole career: with 2 errors reported and 5 counted, this
        // season gets 3. It is read once, so an error logged just after falls to the next season's
        // report.
        const int newErrors = errors - reportedErrors;
        reportedErrors += newErrors;
        ShowProgress("");
        const auto report =
            ReportSeason(*SportWiring::Current().RequireSeason(), newErrors, std::move(dayMilliseconds));
        if (signature) signature->Add(report.results + '\n');
        std::cout << report.line << std::endl;
        Step();
    }

private:
    // Makes one move and returns its milliseconds. Copying the texts comes after the clock is
    // read, so it does not count.
    double Step() {
        ShowProgress(PlaceInCareer());
        const auto start = std::chrono::steady_clock::now();
        pilot->Step();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        if (texts) texts->AppendNewTexts();
        return taken.count();
    }

    const std::atomic<int>& errors;
    int reportedErrors = 0;
    std::unique_ptr<Autopilot> pilot;
    std::optional<Signature> signature;
    std::optional<TextLog> texts;
};

}  // namespace

bool Simulate(const SimulationOptions& options) {
    std::optional<DataFolderLock> lock;  // held for the whole run, so that no other copy writes the same career
    try {
        if (!options.dataFolder.empty()) lock.emplace(options.dataFolder);
    } catch (const std::exception& refusal) {
        std::cerr << (dynamic_cast<const DataFolderLock::Busy*>(&refusal) ? "" : "Error: ") << refusal.what() << '\n';
        return false;
    }
    std::atomic<int> errors = 0;
    Log::SetPrinting(false);
    // With printing off, this observer is what puts failures on stderr. It clears the progress
    // line first, so that the message does not run into it.
    const Log::Observer observer([&errors](const Log::Entry& entry) {
        if (!entry.IsFailure()) return;
        ++errors;
        ShowProgress("");
        std::cerr << "Error: " << entry.text << '\n';
    });

    Logger::Guarded([&] {
        Simulation simulation(options, errors);
        for (int season = 0; season < options.seasons; ++season) simulation.PlaySeason();
        if (const auto line = simulation.SignatureLine()) std::cout << *line << std::endl;
    });
    // The Simulation lived inside the lambda, so it is gone before the reset. The errors are
    // compared afterwards, so a failure logged during the reset still fails the run.
    ResetProcess();
    ShowProgress("");
    return errors == 0;
}

}  // namespace torvek
