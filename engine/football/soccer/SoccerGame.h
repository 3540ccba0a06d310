#pragma once

#include "engine/core/util/RandomExtension.h"
#include "engine/football/soccer/SoccerPlayer.h"

namespace torvek {

// Soccer has no match engine yet, only the duels from which one would be made.
class SoccerGame {};

namespace SoccerGameHelper {

// A tie goes to the first.
inline bool DoSkillTest(int skill1, int skill2) {
    const int attempt = skill1 + RandomExtension::RollD60();
    return attempt >= skill2 + RandomExtension::RollD60();
}

inline bool TryToPass(const SoccerPlayer& passer, const SoccerPlayer& defender, int /*range*/) {
    return DoSkillTest(passer.PassingRating, defender.DefenseRating);
}

inline bool TryToDodgeDefender(const SoccerPlayer& ballOwner, const SoccerPlayer& defender) {
    return DoSkillTest(ballOwner.TechnicityRating, defender.DefenseRating);
}

inline bool TryToKickToGoal(const SoccerPlayer& shooter, const SoccerPlayer& goalKeeper) {
    return DoSkillTest(shooter.ShootingRating, goalKeeper.GoalkeeperRating);
}

}  // namespace SoccerGameHelper
}  // namespace torvek
