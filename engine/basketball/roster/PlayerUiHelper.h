#pragma once

#include <string>
#include <vector>

namespace torvek {

class BasketballPlayer;
class IStringProvider;

// The words for a basketball player's level and position. The other sports add their own overloads.
namespace PlayerUiHelper {

// "Elite Center".
std::string GetLevelAndPositionLabel(const BasketballPlayer& player, const std::vector<std::string>& positions,
                                     const std::vector<std::string>& levels);

std::string GetPlayerPositionLabel(const IStringProvider& provider, const BasketballPlayer& player);

}  // namespace PlayerUiHelper
}  // namespace torvek
