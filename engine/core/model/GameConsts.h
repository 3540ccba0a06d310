/*
 * Holds the shared rules' fixed numbers and text formats as inline compile-time constants, so all
 * including files use a single definition of each. Code elsewhere picks among them by case, as
 * Rosters::RetireOld does with the retirement ages.
 */
#pragma once

#include <string_view>

// The day numbers, deltas and limits that all sports read.
namespace torvek::GameConsts {

// The losses are stored as negative numbers, so they are added like the bonuses: 50 +
// MORAL_LOSS_MALUS gives 43.
inline constexpr int ENERGY_REST_BONUS = 20;
inline constexpr int MORAL_WIN_BONUS = 10;
inline constexpr int MORAL_LOSS_MALUS = -7;
inline constexpr int MORALE_NOT_PLAYING_MALUS = -1;

// These are printf-style patterns: 0.5 comes out as 0.500 with the first and as 0.5 with the
// second.
inline constexpr std::string_view PERCENTAGE_FORMATTER = "%.3f";
inline constexpr std::string_view SIMPLE_PERCENTAGE_FORMATTER = "%.1f";
inline constexpr std::string_view NUMBER_FORMATTER = "%d";

// In seconds, whereas PlayerProfile measures its day in milliseconds.
inline constexpr int ONE_DAY_S = 86400;

// The calendar. Each sport decides which step it runs on which of these days.
inline constexpr int VOSKAR_DAY = 13;
inline constexpr int LEGENDS_CONTEST_CITY_DAY = 22;
inline constexpr int ALL_STAR_PREVIEW_DAY = 30;
inline constexpr int REBUILDING_START_DAY = 35;
inline constexpr int ALL_STAR_DAY = 40;
inline constexpr int TRADE_PERIOD_END_DAY = 45;
inline constexpr int DEFENSIVE_PLAYERS_YEAR_ELECTION_DAY = 76;
inline constexpr int POSITION_PLAYERS_YEAR_ELECTION_DAY = 78;
inline constexpr int MVP_ELECTION_DAY = 79;
inline constexpr int ROTY_ELECTION_DAY = 80;
inline constexpr int CROWNS_ELECTION_DAY = 81;

inline constexpr int OFFSEASON_FREE_AGENCY_DAY = 3;
inline constexpr int OFFSEASON_DAY_BEFORE_MAX_BUDGET = 20;
inline constexpr int OFFSEASON_MIN_DAYS = 32;

inline constexpr int PLAYER_RETIREMENT_MIN_AGE = 33;
// RetireOld passes 38 for other teams and 42 for the coach's team to the player's own age check.
inline constexpr int AGE_TO_RETIRE_FOR_GOOD_AI = 38;
inline constexpr int AGE_TO_RETIRE_FOR_GOOD = 42;  // on the coach's team
inline constexpr int AGE_TO_RETIRE_FOR_GOOD_LEGENDARY = 45;
inline constexpr int HOF_RATING_THRESHOLD = 92;
inline constexpr int HOF_VORP_THRESHOLD = 500;

inline constexpr int GAME_START_PAYROLL_BONUS = 5;
inline constexpr int MAX_PRICE_FREE_AGENT = 32;
inline constexpr int TRADE_MAX_RATING_FOR_AUTO_TRADE = 85;
inline constexpr int TRAINING_MAX_LEVEL = 5;
inline constexpr int MAX_FANS_POPULARITY = 10000;

}  // namespace torvek::GameConsts
