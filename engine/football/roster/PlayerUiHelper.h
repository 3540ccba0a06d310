#pragma once

#include <string>
#include <vector>

namespace torvek {

class FootballPlayer;
class IStringProvider;

// The words for a football player's level and position.
namespace PlayerUiHelper {

// "Elite Linebacker".
std::string GetLevelAndPositionLabel(const FootballPlayer& player, const std::vector<std::string>& positions,
                                     const std::vector<std::string>& levels);

std::string GetPlayerPositionLabel(const IStringProvider& provider, const FootballPlayer& player);

}  // namespace PlayerUiHelper
}  // namespace torvek
