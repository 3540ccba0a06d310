#pragma once

#include <string_view>

#include "engine/core/model/SportsTeam.h"

namespace torvek::TeamNames {

// For a name that the user typed: not empty, and not one of the two that mark the league's special teams.
inline bool IsAllowed(std::string_view typed) {
    return !typed.empty() && typed != SportsTeam::FREE_AGENTS_NAME && typed != SportsTeam::SPECIAL_TEAM_NAME;
}

}  // namespace torvek::TeamNames
