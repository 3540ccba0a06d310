#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>

#include "platform/Log.h"
#include "tests/support/drive/Driver.h"

namespace torvek::test {
namespace {

constexpr std::size_t REMEMBERED_ACTIONS = 12;
constexpr int LONGEST_WAIT_MS = 60'000;
constexpr int LONGEST_JUMP_HOURS = 200;
constexpr int LONGEST_LEAP_DAYS = 40;

// A random walk stays this long in one place only when it has found no way out, or when the way out is rare; then it
// tries back and each of its buttons in turn.
constexpr int STUCK_AFTER_ACTIONS = 150;

// A screen of many buttons would keep the monkey for most of its actions: the longer it stays, the likelier it goes
// back, up to two in five.
constexpr std::size_t LONGEST_DWELL = 80;
constexpr std::size_t BACK_PER_DWELL = 5;

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) text += piece;
    return text;
}

// What a user types, pastes or gets wrong, and the words that the game uses for something else.
const std::array<std::string, 22> AWKWARD_TEXTS{
    "",
    "Al",
    "  spaced  out",
    "<b>Bold",
    "<img src=x>&amp;&lt;",
    "</font><font color=red>Red",
    "{0} {a|b} }{ {{ {1:0.0}",
    "%s %n %1 %% \\n \\",
    "' OR 1=1; --",
    "TEAM OWN",
    "Free Agents",
    "../../x",
    "🏀 Ünï 龍",
    "👨‍👩‍👧‍👦🇳🇴e\u0301",
    "مرحبا بالعالم",
    "a\u200bb\u202ec",
    "\t tab",
    "0",
    "-1",
    "99999999999999999999",
    std::string(300, 'W'),
    Repeated("🏀", 600),
};

const std::array<std::string, 3> WINDOW_SIZES{"390 844", "320 568", "820 1180"};
const std::array<std::string, 3> KEYS{"Return", "Tab", "Space"};

// The buttons that move a career on. A random walk seldom plays a day, so the monkey prefers them now and then, to
// reach the draft, the playoffs and the next season under abuse too.
const std::set<std::string, std::less<>> ONWARD{"PlayButton", "SkipGame",   "Continue",  "AdvanceWeek",
                                                "StartDraft", "NextSeason", "Prospect0", "DraftPlayer"};
constexpr std::size_t ONWARD_PER_MILLE = 150;

// Picks script commands at random. It has dice of its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed, const std::set<std::string, std::less<>>& avoided)
        : game(game), dice(seed), avoided(avoided) {}

    std::string NextCommand() {
        dwell = game.Screen() == screen ? dwell + 1 : 0;
        screen = game.Screen();
        const std::size_t roll = Below(1000);
        if (roll >= 190 && Below(1000) < std::min(dwell, LONGEST_DWELL) * BACK_PER_DWELL) return "back";
        if (roll < 3) return "restart";
        if (roll < 6) return "jump " + std::to_string(1 + Below(LONGEST_JUMP_HOURS));
        if (roll < 7) return "jump " + std::to_string(24 * (1 + Below(LONGEST_LEAP_DAYS)));
        if (roll < 9) return "size " + WINDOW_SIZES[Below(WINDOW_SIZES.size())];
        if (roll < 15) return "key " + KEYS[Below(KEYS.size())];
        if (roll < 60) return "wait " + std::to_string(Below(4000));
        if (roll < 160) return "back";
        if (roll < 190) return "scroll " + std::to_string(static_cast<int>(Below(1600)) - 600);

        const std::vector<std::string> names = WaitForSomethingToTap();
        // Where only the way back is offered, such as while the others draft, the career goes on by itself.
        if (names == std::vector<std::string>{"Back"} && Below(2) == 0)
            return "wait " + std::to_string(Below(LONGEST_WAIT_MS));
        std::vector<std::string> onward;
        std::ranges::copy_if(names, std::back_inserter(onward), [](const auto& name) { return ONWARD.contains(name); });
        const bool goesOn = !onward.empty() && Below(1000) < ONWARD_PER_MILLE;
        const std::string& name = goesOn ? onward[Below(onward.size())] : names[Below(names.size())];
        if (!game.CanTap(name)) return "wait 1";  // under a toast or a banner
        if (game.IsInput(name)) return "type " + name + ' ' + AWKWARD_TEXTS[Below(AWKWARD_TEXTS.size())];
        if (roll < 290) return "doubletap " + name;
        const std::string& other = names[Below(names.size())];
        if (roll < 340 && game.CanTap(other) && !game.IsInput(other)) return "quicktaps " + name + '|' + other;
        return "tap " + name;
    }

    // The commands that may lead out of the place where the game is now: back, a long wait, then each button.
    std::vector<std::string> WaysOut() {
        std::vector<std::string> ways{"back", "back", "wait " + std::to_string(LONGEST_WAIT_MS)};
        for (const std::string& name : Tappable()) {
            if (game.CanTap(name) && !game.IsInput(name)) ways.push_back("tap " + name);
        }
        return ways;
    }

private:
    std::size_t Below(std::size_t bound) { return dice() % bound; }

    std::vector<std::string> Tappable() const {
        std::vector<std::string> names = game.TappableNames();
        std::erase_if(names, [&](const std::string& name) { return avoided.contains(name); });
        return names;
    }

    std::vector<std::string> WaitForSomethingToTap() {
        if (Tappable().empty()) game.Wait(LONGEST_WAIT_MS);
        if (Tappable().empty()) game.Back();  // a sheet that only informs has no button
        std::vector<std::string> names = Tappable();
        if (names.empty()) throw std::runtime_error("There is no way out\n" + game.Dump());
        return names;
    }

    Driver& game;
    std::mt19937_64 dice;
    std::string screen;
    std::size_t dwell = 0;  // actions on the same screen
    const std::set<std::string, std::less<>>& avoided;
};

}  // namespace

bool Driver::IsAllowed(std::string_view logged) const {
    return std::ranges::any_of(allowed, [logged](const std::string& text) { return logged.find(text) != logged.npos; });
}

std::string Driver::RunMonkey(int actions) {
    std::atomic<bool> hasFailed = false;
    const Log::Observer observer(
        [&](const Log::Entry& entry) { hasFailed = hasFailed || (entry.IsFailure() && !IsAllowed(entry.text)); });

    Monkey monkey(*this, seed, avoided);
    std::deque<std::string> trail;
    const auto run = [&](const std::string& command) {
        trail.push_back(Screen() + ": " + command);
        if (trail.size() > REMEMBERED_ACTIONS) trail.pop_front();
        Run(command);
        if (hasFailed) throw std::runtime_error("An error was logged");
    };
    const auto leave = [&] {
        const std::string place = Place();
        for (const std::string& way : monkey.WaysOut()) {
            run(way);
            if (Place() != place) return;
        }
        throw std::runtime_error("There is no way out\n" + Dump());
    };

    std::map<std::string, int> visits;
    std::string place = Place();
    int stay = 0;
    for (int action = 1; action <= actions; ++action) {
        try {
            ++visits[Screen()];
            run(monkey.NextCommand());
            stay = Place() == place ? stay + 1 : 0;
            place = Place();
            if (stay < STUCK_AFTER_ACTIONS) continue;
            leave();
            stay = 0;
            place = Place();
        } catch (const std::exception& failure) {
            std::string report = std::string(failure.what()) + "\nat action " + std::to_string(action) + ", after:";
            for (const std::string& step : trail) report += "\n  " + step;
            throw std::runtime_error(report);
        }
    }
    std::string summary = std::to_string(actions) + " actions on " + std::to_string(visits.size()) + " screens:";
    for (const auto& [screen, count] : visits) summary += ' ' + screen + '=' + std::to_string(count);
    return summary + '\n';
}

}  // namespace torvek::test
