/*
 * Works out energies, ratings, leagues, levels, weeks and scores from its arguments alone: nothing
 * here reads a clock or keeps state. Spend builds on Regain, and the week functions share one day
 * count, so WeekOf and WeekStart agree on where a week begins. The divisions rely on settings that
 * have passed their check, which keeps refill periods and division counts above zero.
 */
#include "server/Rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/util/Numbers.h"

namespace torvek::Rules {
namespace {

constexpr double ELO_SPREAD = 400;
constexpr int FIRST_MONDAY = 4;  // 1970-01-05

// The floor division of `value` by a positive `divisor`.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // C++ division rounds towards zero: -1 / 7 gives 0 with a remainder, so one is taken off and
    // the result is -1.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

Energy Regain(const EnergyRule& rule, Energy energy, Millis now) {
    // The later of the two times is kept, so a clock that has gone back never moves `since` back
    // and grants nothing twice.
    if (energy.value >= rule.maximum || now < energy.since) return {energy.value, std::max(now, energy.since)};
    const Millis period = rule.refillMinutes * MINUTE;
    const std::int64_t periods = (now - energy.since) / period;
    const auto value = static_cast<int>(std::min<std::int64_t>(rule.maximum, energy.value + periods));
    if (value >= rule.maximum) return {value, now};
    // Moves on by whole periods only, so a part of one is not lost. With a maximum of 5 and 60
    // minutes, a value of 2 after 150 minutes becomes 4, and `since` moves 120 minutes, leaving 30
    // towards the next unit.
    return {value, energy.since + (value - energy.value) * period};
}

std::optional<Energy> Spend(const EnergyRule& rule, Energy energy, Millis now) {
    const Energy regained = Regain(rule, energy, now);
    if (regained.value <= 0) return std::nullopt;
    return Energy{regained.value - 1, regained.since};
}

int NextElo(int elo, int opponentElo, bool isWin, int factor) {
    // Equal ratings expect 0.5, so a factor of 32 moves them by 16. Against a side 400 points
    // higher 1/11 is expected, and a win brings 29.
    const double expected = 1 / (1 + std::pow(10.0, (opponentElo - elo) / ELO_SPREAD));
    const double change = factor * ((isWin ? 1.0 : 0.0) - expected);
    return AddSaturated(elo, static_cast<int>(std::lround(change)));  // a rating stops at the largest int
}

Standing StandingOf(int elo, const ServerSettings& settings) {
    const std::vector<int>& floors = settings.leagueFloors;
    const auto above = std::ranges::upper_bound(floors, elo);
    // The last floor not above the rating: with floors 1100, 1250 and 1400, a rating of 1250 is in
    // league 1. Below the first floor the -1 is raised to 0.
    const int league = std::max(0, static_cast<int>(above - floors.begin()) - 1);

    // The last league has no ceiling, so its divisions are as wide as those of the league below it.
    const bool isLast = league + 1 == std::ssize(floors);
    const int floor = floors[league];
    const int width = isLast ? floors[league] - floors[league - 1] : floors[league + 1] - floor;
    // At least 1, or a league narrower than its count of divisions would divide by zero below.
    const int step = std::max(1, width / settings.divisionsInALeague);
    // A rating of 1300 in a league from 1250 to 1400 with 3 divisions has a step of 50 and lands
    // in division 1. The clamp takes in the points left over by the rounded step, and all that
    // lies above in the last league.
    const int division = std::clamp((elo - floor) / step, 0, settings.divisionsInALeague - 1);
    return {league, elo < floor ? 0 : division};
}

int LevelOf(int gamesPlayed, const std::vector<int>& gamesForRanks) {
    return 1 + static_cast<int>(std::ranges::count_if(gamesForRanks, [&](int games) { return gamesPlayed >= games; }));
}

int WeekOf(Millis now) {
    return static_cast<int>(FloorDiv(FloorDiv(now, DAY) - FIRST_MONDAY, 7));
}

Millis WeekStart(int week) {
    return (static_cast<Millis>(week) * 7 + FIRST_MONDAY) * DAY;
}

Millis WeekEnd(int week) {
    return WeekStart(week + 1);
}

int DayOf(Millis now) {
    return static_cast<int>(FloorDiv(now, DAY));
}

std::optional<int> ScoreFromReciprocal(std::string_view text) {
    // Taken before the parser, which refuses a leading "+" and whose infinities are turned away
    // below.
    if (text == "Infinity" || text == "+Infinity") return 0;
    double reciprocal = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reciprocal);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(reciprocal) || reciprocal <= 0) return std::nullopt;
    // Rounding makes up for digits cut from the reciprocal: "0.333" gives 3.003 and so 3.
    const double score = std::round(1 / reciprocal);
    // Checked while still a double, since a tiny reciprocal gives a score that no int can hold.
    if (score < 1 || score > MAX_SCORE) return std::nullopt;
    return static_cast<int>(score);
}

}  // namespace torvek::Rules
