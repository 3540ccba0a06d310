#pragma once

#include <string_view>

#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::TeamNames {

// For a name that the user typed: not empty, and not one of the two that mark the league's special teams.
inline bool IsAllowed(std::string_view typed) {
    return !typed.empty() && typed != SportsTeam::FREE_AGENTS_NAME && typed != SportsTeam::SPECIAL_TEAM_NAME;
}

// What keeps a typed name and city from being saved, as the key of the message that says so; empty when nothing does.
// The city is counted in characters, not bytes.
inline std::string_view ProblemWith(std::string_view name, std::string_view city, int shortestCity) {
    if (name.empty()) return "team_identity_error_name_empty";
    if (!IsAllowed(name)) return "team_identity_error_name_taken";
    if (city.empty()) return "team_identity_error_city_empty";
    if (StringExtensions::Length(city) < shortestCity) return "team_identity_error_city_short";
    return {};
}

}  // namespace torvek::TeamNames
