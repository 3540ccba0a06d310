#pragma once

#include <memory>
#include <optional>

#include "platform/Task.h"

namespace torvek {
class Season;
class SportsPlayer;
class SportsTeam;
}  // namespace torvek

// Training points for coming back: more on each claim of a cycle of ten, and a legend with the last. A missed day does
// not restart the cycle.
namespace torvek::DailyBonus {

inline constexpr int POINTS_FOR_AN_AD = 200;

struct Reward {
    int points = 0;
    std::shared_ptr<SportsPlayer> legend;
};

// `bonusDay` is the place in the cycle, from 0.
constexpr int PointsOfDay(int bonusDay) {
    constexpr int POINTS_PER_DAY = 50;
    return (bonusDay + 1) * POINTS_PER_DAY;
}

// Grants and saves the bonus. Nothing while none is due, or during a game, after which it is still due.
std::optional<Reward> Claim(Season& season, SportsTeam& coachTeam);

// For a rewarded ad that was watched to its end. Done once it is saved.
Task<> PayForAd(const Season& season, SportsTeam& coachTeam);

}  // namespace torvek::DailyBonus
