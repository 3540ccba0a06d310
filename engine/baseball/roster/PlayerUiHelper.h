#pragma once

#include <string>

namespace torvek {

class BaseballPitcher;
class BaseballPlayer;
class IStringProvider;
struct ProdigyTalent;

// The words for a baseball player's level, position and hand.
namespace PlayerUiHelper {

// "Elite Shortstop".
std::string GetLevelAndPositionLabel(const IStringProvider& provider, const BaseballPlayer& player);

std::string GetPlayerPositionLabel(const IStringProvider& provider, const BaseballPlayer& player);
std::string GetPlayerPositionLabel(const IStringProvider& provider, const ProdigyTalent& character);

std::string GetHandLabel(const IStringProvider& provider, const BaseballPlayer& player);                // "Left-handed"
std::string GetHandLabelAcronym(const IStringProvider& provider, const BaseballPitcher& pitcher);       // "LHP"
std::string GetHandLabelRegularAcronym(const IStringProvider& provider, const BaseballPlayer& player);  // "L"

std::string FormatInningsPitcher(double innings);

}  // namespace PlayerUiHelper
}  // namespace torvek
