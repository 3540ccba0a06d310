#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "server/ServerSettings.h"

// The rules that the services keep for the game, as plain functions of the settings and the time, so that a test can
// walk them on a clock of its own.
namespace torvek::Rules {

using Millis = std::int64_t;  // since 1970-01-01 UTC

inline constexpr Millis MINUTE = 60'000;
inline constexpr Millis DAY = 24 * 60 * MINUTE;
inline constexpr Millis WEEK = 7 * DAY;

// An energy as it is stored: its value, and since when it has been coming back.
struct Energy {
    int value = 0;
    Millis since = 0;

    bool operator==(const Energy&) const = default;
};

// Adds what has come back by `now`, one unit a refill period, never above the maximum. A full energy waits from
// `now`, so that the first unit spent comes back one whole period later.
Energy Regain(const EnergyRule& rule, Energy energy, Millis now);

// One unit less, after what has come back. Empty when there is none to spend.
std::optional<Energy> Spend(const EnergyRule& rule, Energy energy, Millis now);

// The home side's new rating after one game against a side of `opponentElo`.
int NextElo(int elo, int opponentElo, bool isWin, int factor);

// The league (from 0) of a rating, and the division inside it (from 0, the lowest band first).
struct Standing {
    int league = 0;
    int division = 0;
};
Standing StandingOf(int elo, const ServerSettings& settings);

// From 1: one more than the count of thresholds reached.
int LevelOf(int gamesPlayed, const std::vector<int>& gamesForRanks);

// Weeks start on Monday 00:00 UTC and count from the first Monday after 1970-01-01.
int WeekOf(Millis now);
Millis WeekStart(int week);
Millis WeekEnd(int week);

// Days count from 1970-01-01 UTC.
int DayOf(Millis now);

// A score sent as its reciprocal: "0.01" is 100 and "Infinity" is 0. Empty for a text that is no such number, or for
// a score outside 0 .. MAX_SCORE.
inline constexpr int MAX_SCORE = 400;
std::optional<int> ScoreFromReciprocal(std::string_view text);

}  // namespace torvek::Rules
