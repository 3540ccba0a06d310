/*
 * Holds the compile-time numbers that football code shares, from the calendar to the averages
 * behind a new career. FootballPlayerGeneration.cpp scales those averages into starting counters,
 * so changing one shifts players generated afterwards and leaves existing ones as they are.
 */
#pragma once

#include <string_view>

// The calendar, limits and season norms of the football league.
namespace torvek::FootballGameConsts {

inline constexpr int SEASON_LENGTH = 16;
inline constexpr int PRESEASON_LENGTH = 4;

inline constexpr int MIN_PLAYERS_COUNT = 35;
// The smallest squads that a trade may leave.
inline constexpr int MIN_SQUAD_PLAYERS_COUNT = 12;
inline constexpr int MIN_SPECIAL_SQUAD_PLAYERS_COUNT = 2;

inline constexpr int QUARTER_DURATION = 200;        // seconds
// A rate of 8 per game, for example, becomes 8 / 160 = 0.05 per play.
inline constexpr int PLAYS_PER_GAME = 160;          // turns a rate per game into one per play
inline constexpr int PROBABILITY_TO_NOT_RUSH = 70;  // after a catch
inline constexpr int GAME_ACTION_TRAINING_POINTS = 10;
inline constexpr double FUMBLE_PLAYS_PROBABILITY = 0.83;

inline constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
inline constexpr double MONEY_BONUS_FOR_CUP = 1.0;

inline constexpr int DRAFT_ROUNDS_NUMBER = 4;

// The day numbers from here on may coincide: days 12, 14 and 15 carry two events each. Apart from
// this preseason day, they stay within SEASON_LENGTH.
inline constexpr int KTZ_COVER_DAY = 2;  // of the preseason
inline constexpr int LEGENDS_CONTEST_CITY_DAY = 4;
inline constexpr int TRADE_PERIOD_END_DAY = 8;
inline constexpr int DRAFT_DAY = 10;
inline constexpr int NICKNAME_DAY = 11;
inline constexpr int ALL_STAR_DAY = 12;
inline constexpr int UNIVERSITY_CHAMPIONSHIP_END = 12;
inline constexpr int UNIVERSITY_FRIENDSHIP_DAY = 13;
inline constexpr int POSITION_YEAR_DAY = 14;
inline constexpr int STADIUM_AWARDS_DAY = 14;
inline constexpr int MVP_ELECTION_DAY = 15;
inline constexpr int ROTY_ELECTION_DAY = 15;

// A printf pattern with three decimals, so 0.5 prints as 0.500. It views a whole literal, so
// data() ends in a null; a shortened view of it would not.
inline constexpr std::string_view PERCENTAGE_FORMATTER = "%.3f";
inline constexpr std::string_view SIMPLE_PERCENTAGE_FORMATTER = "%.1f";

// New players are drawn around these.
inline constexpr int AVERAGE_PASSING_MADE = 350;
// Divides AVERAGE_PASSING_MADE to give the usual completion rate, 350 / 580 or about 0.60, so the
// two belong together.
inline constexpr int AVERAGE_PASSING_ATTEMPTS = 580;
inline constexpr int AVERAGE_PASSING_YARDS = 5208;
inline constexpr int AVERAGE_PASSING_TD = 37;
inline constexpr int AVERAGE_PASSING_INT = 15;
inline constexpr int AVERAGE_PASSING_SACKS = 27;
inline constexpr int AVERAGE_RECEIVING_TARGETS = 163;
inline constexpr int AVERAGE_RECEIVING_RECEPTIONS = 115;
inline constexpr int AVERAGE_RECEIVING_YARDS = 1023;
// Multiplied by a new player's past games, as are the fumbles and sacks below. The yards and
// tackles are taken as whole career totals instead.
inline constexpr int AVERAGE_DEFENSE_INTERCEPTIONS = 3;
inline constexpr int AVERAGE_DEFENSE_YARDS = 38;
inline constexpr int AVERAGE_DEFENSE_FUMBLES = 1;
inline constexpr int AVERAGE_DEFENSE_SACKS = 2;
inline constexpr int AVERAGE_DEFENSE_TKL = 108;
inline constexpr int AVERAGE_DEFENSE_TKL_AST = 37;
inline constexpr int AVERAGE_RUSHING_MADE = 347;
inline constexpr int AVERAGE_RUSHING_YARDS = 1801;
inline constexpr int AVERAGE_FG_ATTEMPTS = 42;
inline constexpr int AVERAGE_FG_MADE = 34;
inline constexpr int AVERAGE_FG_YARDS = 1030;
inline constexpr int AVERAGE_PUNTS_MADE = 46;
inline constexpr int AVERAGE_PUNTS_YARDS = 960;

}  // namespace torvek::FootballGameConsts
