#pragma once

#include <memory>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Task.h"

namespace torvek {

class Season;
class SportsTeam;
struct BattlePassStep;

// Grants a step of the pass and records the claim on the device; the server hears nothing of it.
namespace BattlePassClaim {

inline constexpr char TRAINING_POINTS_SOURCE[] = "BattlePass";

// A reward that cannot be given now, such as training points with no career to take them: nothing is given and
// nothing recorded, so the step can be claimed later.
struct Refused : std::runtime_error, ExpectedState {
    using std::runtime_error::runtime_error;
};

// The step is recorded as claimed and the global profile saved even when saving the reward failed, so that the
// reward, already given in memory, cannot be taken twice; that failure is logged. A refused reward and a failure of
// the last save go to the task. `week` is the tournament's, for an elite title.
Task<> Claim(BattlePassStep step, bool isPremium, int week, std::shared_ptr<Season> season,
             std::shared_ptr<SportsTeam> coachTeam);

}  // namespace BattlePassClaim
}  // namespace torvek
