#pragma once

// The tokens that several of the inbox's templates share. What TEAM stands for differs from one mail to the next.
namespace torvek::PostmanTokens {

inline constexpr char CITY_TOKEN[] = "CITY";
inline constexpr char COACH_TOKEN[] = "COACH";
inline constexpr char TEAM_TOKEN[] = "TEAM";
inline constexpr char MINOR_TEAM_TOKEN[] = "MINORTEAM";
inline constexpr char MINOR_TEAM_COACH_TOKEN[] = "MINORTEAMCOACH";
inline constexpr char PLAYER_TOKEN[] = "PLAYER";
inline constexpr char BEST_OFFER_CITY_TOKEN[] = "BEST_OFFER_CITY";
inline constexpr char PARK_DIRECTOR_TOKEN[] = "DIRECTOR";
inline constexpr char PARK_TOKEN[] = "PARK";
inline constexpr char EVENT_TOKEN[] = "EVENT";
inline constexpr char ATTENDANCE_TOKEN[] = "ATTENDANCE";
inline constexpr char UNIVERSITY_TOKEN[] = "UNIVERSITY";
inline constexpr char SCOUT_TOKEN[] = "SCOUT";

}  // namespace torvek::PostmanTokens
