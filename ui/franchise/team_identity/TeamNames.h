#pragma once

#include <string_view>

#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::TeamNames {

// For a name that the user typed: not empty, and not one of the two that mark the league's special teams.
inline bool IsAllowed(std::string_view typed) {
    return !typed.empty() && typed != SportsTeam::FREE_AGENTS_NAME && typed != SportsTeam::SPECIAL_TEAM_NAME;
}

// A team's name and its city take at least this many characters once their outer spaces are trimmed, as the names of
// the staff and of the stadium do: the club, its farm team and the wizard share the one rule.
inline constexpr int SHORTEST_NAME = 2;

inline bool IsTooShort(std::string_view typed) {
    return StringExtensions::Length(StringExtensions::Trim(typed)) < SHORTEST_NAME;
}

// What keeps a typed name and city from being saved, as the key of the message that says so; empty when nothing does.
// Both are counted in characters, not bytes.
inline std::string_view ProblemWith(std::string_view name, std::string_view city) {
    if (StringExtensions::Trim(name).empty()) return "team_identity_error_name_empty";
    if (!IsAllowed(name)) return "team_identity_error_name_taken";
    if (IsTooShort(name)) return "team_identity_error_name_short";
    if (StringExtensions::Trim(city).empty()) return "team_identity_error_city_empty";
    if (IsTooShort(city)) return "team_identity_error_city_short";
    return {};
}

}  // namespace torvek::TeamNames
