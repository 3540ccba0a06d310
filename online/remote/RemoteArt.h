#pragma once

#include <string>
#include <string_view>

// Turns what another user calls their logo, city and colour into something that ships with the game, so that their text
// never becomes a resource path. What is unknown gets a default.
namespace torvek::RemoteArt {

std::string Logo(std::string_view logo);    // for TeamUiUtils::GetTeamLogo
std::string City(std::string_view city);    // for TeamUiUtils::GetTeamBackground, not for a label
std::string Color(std::string_view color);  // "#rrggbb"; the "#" may be missing

}  // namespace torvek::RemoteArt
