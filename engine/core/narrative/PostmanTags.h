/*
 * Holds the fixed texts that mark what an inbox item is about; changing one leaves items already
 * saved with the old text unmatched.
 */
#pragma once

// What an inbox item is about. Tags are saved with the items, and the inbox chooses an item's action button by them.
namespace torvek::PostmanTags {

// These are char arrays: compare them with a std::string, since == between two arrays or pointers
// compares addresses.
inline constexpr char FREE_AGENCY_TAG[] = "Free agency";
inline constexpr char CONTRACT_EXTENSION_TAG[] = "Contract extension";
inline constexpr char DRAFT_TAG[] = "Draft";
// Starts with the text of DRAFT_TAG, so tags have to be compared whole and not by their beginning.
inline constexpr char DRAFT_RANKINGS_TAG[] = "Draft Rankings";
inline constexpr char MVP_BATTERS_RACE_TAG[] = "MVP Batters Race";
inline constexpr char MVP_PITCHERS_RACE_TAG[] = "MVP Pitchers Race";
inline constexpr char POWER_RANKINGS_TAG[] = "Power Rankings";
inline constexpr char TRADES_TAG[] = "Trades";
inline constexpr char LEGENDS_CONTEST_TAG[] = "Legends Contest";
inline constexpr char POSITION_PLAYERS_YEAR_TAG[] = "Position players of the year";
inline constexpr char DEFENSIVE_PLAYERS_YEAR_TAG[] = "Defensive players of the year";
inline constexpr char MINOR_TEAM_TAG[] = "Minor Team";
inline constexpr char BALLPARK_TAG[] = "Ballpark";
inline constexpr char BALLPARK_AWARDS_TAG[] = "Ballpark Awards";
inline constexpr char PLOT_TAG[] = "The Long Game";
inline constexpr char RIVALRY_TAG[] = "The Rivalry";
inline constexpr char RATE_APP_TAG[] = "Rate the app";
inline constexpr char UNIVERSITY_TAG[] = "University";
inline constexpr char TUTORIAL_TAG[] = "Welcome";
inline constexpr char MP_TAG[] = "Multiplayer mode";

}  // namespace torvek::PostmanTags
