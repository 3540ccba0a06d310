#pragma once

#include <array>

// The numbers of the baseball league. Those that all sports share are in GameConsts.
namespace torvek::BaseballGameConsts {

// The calendar.
inline constexpr int SEASON_LENGTH = 82;
inline constexpr int PRESEASON_LENGTH = 8;
inline constexpr int INTERNATIONAL_SCOUTING_PICK_DAY = 0;
inline constexpr int BALLPARK_DAY_HELP = 4;
inline constexpr int QVL_COVER_DAY = 4;
inline constexpr int DRAFT_OPENING_DAY = 20;
inline constexpr int DRAFT_DAY_HELP = 20;
inline constexpr int LEGENDS_CONTEST_CITY_DAY = 22;
inline constexpr int PLAYER_SOON_RETIRING_DAY = 27;
inline constexpr int INTERNATIONAL_SCOUTING_START_DAY = 45;
inline constexpr int DRAFT_DAY = 60;
inline constexpr int NICKNAME_DAY = 62;
inline constexpr int UNIVERSITY_CHAMPIONSHIP_END = 68;
inline constexpr int STADIUM_AWARDS_DAY = 72;
inline constexpr int UNIVERSITY_FRIENDSHIP_DAY = 72;
inline constexpr int INTERNATIONAL_SCOUTING_END_DAY = 78;
inline constexpr std::array LIST_MVP_RACE_DAYS = {46, 58, 66, 73};
inline constexpr std::array LIST_EXPIRING_CONTRACTS_DAY = {52, 64, 71};

// The league averages around which new players are drawn.
inline constexpr double AVG_AT_BAT = 225;
inline constexpr double AVG_AVG = 0.248;  // games are measured against BaseballGameHelper's, which is higher
inline constexpr double MAX_AVG = 0.3;
inline constexpr float AVG_PLAYED_INNINGS_PITCHERS = 220;
inline constexpr double LEAGUE_SINGLE = 0.509f;
inline constexpr double LEAGUE_DOUBLE = 0.18;
inline constexpr double LEAGUE_TRIPLE = 0.018;
inline constexpr double LEAGUE_HR = 0.13;
inline constexpr float LEAGUE_BB = 0.0737f;
inline constexpr double AVERAGE_BB_PER_GAME = 0.25;
inline constexpr float LEAGUE_STEALS_ATTEMPTS = 0.3f;
inline constexpr float LEAGUE_STEALS_SUCCESS = 0.7f;
inline constexpr double LEAGUE_STRIKEOUTS = 0.2;

// A game.
inline constexpr int BATTING_LINEUP_COUNT = 9;
inline constexpr int OUTS_PER_INNING = 3;
inline constexpr int INNINGS_PER_MATCH = 9;
inline constexpr int INNINGS_BEFORE_LATE_GAME = 12;
inline constexpr int INNINGS_BEFORE_STUPID_GAME = 16;
inline constexpr int INNINGS_MIN_BEFORE_RELIEF = 7;
inline constexpr int INNING_PITCHER_ROTATION = 8;
inline constexpr int MIN_STEALS_ATTEMPTS = 5;
inline constexpr double DOUBLE_PLAY_PROBABILITY = 0.18;
inline constexpr double PITCHER_NO_AUTO_BALANCE_THRESHOLD = 2.5;  // an ERA
inline constexpr double BATTER_NO_AUTO_BALANCE_THRESHOLD = 1.0;   // an OPS

// Energy and morale.
inline constexpr int PITCHER_INNING_ENERGY_MALUS = -4;  // for each out
inline constexpr int BATTER_GAME_ENERGY_MALUS = -3;
inline constexpr int TRAINING_ENERGY_BOOST = 50;
inline constexpr int CHALLENGE_ENERGY_BONUS = 20;
inline constexpr int COACHING_MORALE_BONUS = 5;
inline constexpr int TRADE_MORALE_MALUS = 30;
inline constexpr int CONTRACT_MORALE_BONUS = 25;
inline constexpr int CONTRACT_MORALE_MALUS = -16;

// Training and growth.
inline constexpr int MAX_BONUS_HITS = 5;
inline constexpr int TRAINING_HITS = 1;
inline constexpr double COACHING_BATTER_BONUS = 5;
inline constexpr double COACHING_PITCHER_BONUS = 5;
inline constexpr double MIN_AT_BAT_FOR_EVOLUTION = 160;
inline constexpr double LEVEL_BATTER_REGULAR = 250;
inline constexpr double LEVEL_BATTER_ELITE = 0.29;
inline constexpr double LEVEL_BATTER_REGULAR_OPS = 0.766;
inline constexpr double LEVEL_BATTER_ELITE_OPS = 0.833;
inline constexpr double LEVEL_PITCHER_ROOKIE = 4.0;
inline constexpr double LEVEL_PITCHER_REGULAR = 2.8;
inline constexpr double LEVEL_PITCHER_ELITE = 2.3;
inline constexpr int AGE_OLD_PLAYER = 30;

// Roster sizes.
inline constexpr int MIN_BATTERS_COUNT = 12;
inline constexpr int MAX_BATTERS_COUNT = 16;
inline constexpr int MIN_STARTERS_COUNT = 4;
inline constexpr int IDEAL_STARTERS_COUNT = 5;
inline constexpr int MIN_RELIEVERS_COUNT = 2;
inline constexpr int IDEAL_RELIEVERS_COUNT = 3;
inline constexpr int MAX_PITCHERS_COUNT = 10;

// Money and trades.
inline constexpr int MAX_CONTRACT_DURATION = 5;
inline constexpr double MAX_CONTRACT_MONEY = 40;
inline constexpr double MIN_PAYROLL = 150;
inline constexpr double MONEY_BONUS_FOR_PLAYOFFS = 0.5;
inline constexpr double MONEY_BONUS_FOR_CUP = 1;
inline constexpr int INTERNATIONAL_PLAYER_PRICE = 8;
inline constexpr double INTERNATIONAL_RELIEVER_PRICE = 2;
inline constexpr int TRADE_MAX_RATING_FOR_AUTO_TRADE = 88;

// Scouting and the draft.
inline constexpr int SCOUT_REPORT_PRICE = 5;
inline constexpr int SCOUT_SUCCESS_RATE = 70;
inline constexpr int SCOUT_ERROR_RATE = 20;
inline constexpr int DRAFT_ROUNDS_COUNT = 3;
inline constexpr int UNIVERSITIES_PER_LEAGUE = 10;

// Fame.
inline constexpr int GAMES_BEFORE_CELEBRITY = 5;
inline constexpr int PLAYER_FANS_BONUS = 1;
inline constexpr int ALL_STAR_GAME_WM_FORMAT_AGE = 24;
inline constexpr int LEGENDS_CONTEST_BALLPARK_BONUS = 100;

// Chances, against a roll from 1 to 100.
inline constexpr int PROBABILITY_OF_INJURY = 30;
inline constexpr int RANDOM_EVENT_PROBABILITY = 4;
inline constexpr int MINOR_TEAM_TRAINING_PROBABILITY = 1;
inline constexpr int INTERVIEW_PROBABILITY = 3;

}  // namespace torvek::BaseballGameConsts
