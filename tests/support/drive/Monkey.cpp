#include <array>
#include <atomic>
#include <deque>
#include <random>
#include <stdexcept>

#include "platform/Log.h"
#include "tests/support/drive/Driver.h"

namespace torvek::test {
namespace {

constexpr std::size_t REMEMBERED_ACTIONS = 12;
constexpr int LONGEST_WAIT_MS = 60'000;

const std::array<std::string, 10> AWKWARD_TEXTS{
    "",         "Al",       "<b>Bold", "<img src=x>&amp;", "{0} {a|b} }{",
    "TEAM OWN", "🏀 Ünï 龍", "../../x", "Free Agents",      std::string(300, 'W'),
};

// Picks script commands at random. It has dice of its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game(game), dice(seed) {}

    std::string NextCommand() {
        const std::size_t roll = Below(1000);
        if (roll < 3) return "restart";
        if (roll < 6) return "jump " + std::to_string(1 + Below(200));
        if (roll < 60) return "wait " + std::to_string(Below(4000));
        if (roll < 160) return "back";
        if (roll < 190) return "scroll " + std::to_string(static_cast<int>(Below(1600)) - 600);

        const std::vector<std::string> names = WaitForSomethingToTap();
        const std::string& name = names[Below(names.size())];
        if (!game.CanTap(name)) return "wait 1";  // under a toast or a banner
        if (game.IsInput(name)) return "type " + name + ' ' + AWKWARD_TEXTS[Below(AWKWARD_TEXTS.size())];
        return (roll < 290 ? "doubletap " : "tap ") + name;
    }

private:
    std::size_t Below(std::size_t bound) { return dice() % bound; }

    std::vector<std::string> WaitForSomethingToTap() {
        if (game.TappableNames().empty()) game.Wait(LONGEST_WAIT_MS);
        if (game.TappableNames().empty()) game.Back();  // a sheet that only informs has no button
        std::vector<std::string> names = game.TappableNames();
        if (names.empty()) throw std::runtime_error("There is no way out\n" + game.Dump());
        return names;
    }

    Driver& game;
    std::mt19937_64 dice;
};

}  // namespace

void Driver::RunMonkey(int actions) {
    std::atomic<bool> hasFailed = false;
    const Log::Observer observer([&](const Log::Entry& entry) { hasFailed = hasFailed || entry.IsFailure(); });

    Monkey monkey(*this, seed);
    std::deque<std::string> trail;
    for (int action = 1; action <= actions; ++action) {
        try {
            const std::string command = monkey.NextCommand();
            trail.push_back(Screen() + ": " + command);
            if (trail.size() > REMEMBERED_ACTIONS) trail.pop_front();
            Run(command);
            if (hasFailed) throw std::runtime_error("An error was logged");
        } catch (const std::exception& failure) {
            std::string report = std::string(failure.what()) + "\nat action " + std::to_string(action) + ", after:";
            for (const std::string& step : trail) report += "\n  " + step;
            throw std::runtime_error(report);
        }
    }
}

}  // namespace torvek::test
