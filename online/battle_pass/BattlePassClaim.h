#pragma once

#include <memory>

#include "platform/Task.h"

namespace torvek {

class Season;
class SportsTeam;
struct BattlePassStep;

// Grants a step of the pass and records the claim on the device; the server hears nothing of it.
namespace BattlePassClaim {

inline constexpr char TRAINING_POINTS_SOURCE[] = "BattlePass";

// The step is recorded as claimed and the global profile saved even when saving the reward failed, so that the
// reward, already given in memory, cannot be taken twice; that failure is logged. A failure of the last save goes to
// the task. `week` is the tournament's, for an elite title.
Task<> Claim(BattlePassStep step, bool isPremium, int week, std::shared_ptr<Season> season,
             std::shared_ptr<SportsTeam> coachTeam);

}  // namespace BattlePassClaim
}  // namespace torvek
