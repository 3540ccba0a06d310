#pragma once

#include <string>
#include <string_view>

// The resource paths of a team's pictures, for Picture::SetSprite.
namespace torvek::TeamUiUtils {

std::string GetTeamLogo(std::string_view logo);

// A city without a picture of its own, such as one that the user typed, gets the fallback.
std::string GetTeamBackground(std::string_view city);

}  // namespace torvek::TeamUiUtils
