/*
 * Feeds the commands on standard input to one Driver, a line at a time, and prints what each
 * returns. An exception ends the run and is logged. The log observer counts the failures that the
 * driver does not allow, asking it through the running pointer, and that count decides the exit
 * status.
 */
#include <atomic>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "platform/Clock.h"
#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"
#include "tests/support/Fixtures.h"
#include "tests/support/drive/Driver.h"

using namespace torvek;

namespace {

// Given to the parser as the program's description, so --help prints it.
constexpr char USAGE[] = R"(Plays the real game with no display. Reads one command a line:
  tap NAME         an objectName or a visible text; also: doubletap NAME (a tenth of a second
                   apart), frametaps NAME (a frame apart)
  quicktaps A|B    taps B before the tap on A has been dealt with
  type NAME TEXT   replaces what the input holds
  back             the back key
  key KEY          Return, Tab or Space, to what has the focus
  wait MS          moves the clock
  jump HOURS       the same in one leap, as if the machine had slept
  monkey N         N random actions, by the seed; fails on an error or a place it cannot leave
  avoid NAME       the monkey never taps NAME
  allow TEXT       an error logged with a line that holds TEXT is printed but fails nothing
  scroll PIXELS    moves the page or list in view
  size W H         resizes the window
  restart          quits and starts again
  autoplay MOMENT  the same, with the autopilot playing in between until: day N, draft, playoffs, end,
                   offseason, preseason or season N; then continues the career
  expect TEXT      fails unless a visible text holds TEXT
  dump             prints the top screen, the visible texts and the tappable names
  shot FILE.png    takes a screenshot)";

}  // namespace

int main(int argc, char** argv) {
    CLI::App options(USAGE, "torvek-drive");
    std::string dataFolder;
    std::uint64_t seed = 1;
    options.add_option("--data-dir", dataFolder, "Where careers are kept; a temporary folder otherwise");
    options.add_option("--seed", seed, "Seed of the random generator");
    // The macro itself returns from main on --help or a bad option, before any folder is touched.
    CLI11_PARSE(options, argc, argv);

    std::atomic<int> errors = 0;
    std::atomic<const test::Driver*> running = nullptr;
    // The observer prints failures to standard error, which leaves standard output to the
    // commands' results.
    Log::SetPrinting(false);
    const Log::Observer observer([&](const Log::Entry& entry) {
        if (!entry.IsFailure()) return;
        // Null until the driver has been constructed, so a failure during its start always counts.
        const test::Driver* driver = running;
        const bool isAllowed = driver && driver->IsAllowed(entry.text);
        std::cerr << (isAllowed ? "allowed error: " : "error: ") << entry.text << '\n';
        errors += isAllowed ? 0 : 1;
    });

    // A folder of careers is the game's too: held as the game holds it, so that neither writes over the other.
    std::optional<DataFolderLock> lock;
    try {
        // The lock lives until main returns, past the driver's end. A temporary folder needs none.
        if (!dataFolder.empty()) lock.emplace(dataFolder);
    } catch (const std::exception& refusal) {
        std::cerr << refusal.what() << '\n';
        return 1;
    }

    try {
        Clock::UseFake(test::START_TIME);
        // Declared before the driver, so it is destroyed after the game has quit.
        const test::TemporaryFolder scratch;
        test::Driver driver(dataFolder.empty() ? scratch.path : std::filesystem::path(dataFolder), seed);
        running = &driver;
        // Flushed after each command, so that a program feeding lines through a pipe can read each
        // answer before it sends the next.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line) << std::flush;
        running = nullptr;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the driver, so the pointer must be cleared before the
        // next entry is logged.
        running = nullptr;
        Logger::LogException(error);
    }
    ResetProcess();
    return errors == 0 ? 0 : 1;
}
