/*
 * Chooses a team's play for offense and defense and feeds the results back into what it has
 * learned. Offense first settles whether to kick on fourth down. Both sides then ask LearnedCall,
 * and if it gives nothing they pick a play at random, often by the coaching preference.
 * UpdateTeamStrategy passes played results to the same StrategyLearner that later calls consult.
 */
#include "engine/core/util/Pick.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {
namespace {

using RandomExtension::RollD100;

// Downs are counted from 0, so the fourth is 3.
constexpr int FOURTH_DOWN = 3;
constexpr int MAX_DISTANCE_TO_GO_FOR_IT = 5;
constexpr int MAX_FIELD_GOAL_DISTANCE = 34;

// The learned limits are lower bounds and the preferred ones upper bounds: a roll of 70 uses the
// learned offense, while a roll of 59 follows the preference.
constexpr int LEARNED_OFFENSE_FROM_ROLL = 70;
constexpr int PREFERRED_OFFENSE_BELOW_ROLL = 60;
constexpr int LEARNED_DEFENSE_FROM_ROLL = 50;
constexpr int PREFERRED_DEFENSE_BELOW_ROLL = 70;

// Null when the team has learned nothing, does not trust it this time, or the play has since left the list.
const FootballGameStrategy* LearnedCall(const FootballTeam& team, const FootballStrategyContext& situation,
                                        const FootballPlayList& plays, bool isOffense) {
    if (!team.StrategyLearner) return nullptr;
    const int bestId = team.StrategyLearner->GetBestStrategy(situation, isOffense);
    if (bestId == FootballStrategyLearner::NO_STRATEGY) return nullptr;
    // The roll comes after the learner has named a play, so a team without one draws no number
    // here.
    if (RollD100() < (isOffense ? LEARNED_OFFENSE_FROM_ROLL : LEARNED_DEFENSE_FROM_ROLL)) return nullptr;
    // The lookup is in the caller's list, so the pointer lives as long as that list's elements do.
    return FindPlayById(plays, bestId);
}

}  // namespace

const FootballGameStrategy* FootballTeam::GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                               const FootballPlayList& listOffenseStrategies,
                                                               bool isOvertime) const {
    // The distance to the goal decides, on purpose, however near the first down is.
    if (driveNumber == FOURTH_DOWN && distanceToGoal > MAX_DISTANCE_TO_GO_FOR_IT) {
        // On fourth down, 20 from the goal means a field goal and 40 a punt, but in overtime 20
        // means a punt too. At 5 or less the team plays on as on other downs.
        const bool punts = distanceToGoal > MAX_FIELD_GOAL_DISTANCE || isOvertime;
        const int kick = punts ? FootballGameStrategy::TYPE_PUNT : FootballGameStrategy::TYPE_FG;
        // A list without that kind of kick gives null here; there is no fall back to an ordinary
        // play.
        return Pick::First(listOffenseStrategies, [kick](const auto& play) { return play.type == kick; });
    }

    const FootballStrategyContext situation(distanceToGoal, driveNumber, driveDistance);
    if (const auto* learned = LearnedCall(*this, situation, listOffenseStrategies, true)) return learned;

    // Rolled once outside the predicate, so all plays are judged by the same decision. This roll
    // is separate from the one in LearnedCall.
    const bool followsPreference = RollD100() < PREFERRED_OFFENSE_BELOW_ROLL;
    return Pick::Any(listOffenseStrategies, [&](const FootballGameStrategy& play) {
        return followsPreference ? play.type == CoachingOffenseStrategy : !play.IsKick();
    });
}

const FootballGameStrategy* FootballTeam::GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                                               const FootballPlayList& listDefenseStrategies) const {
    const FootballStrategyContext situation(distanceToGoal, driveNumber, driveDistance);
    if (const auto* learned = LearnedCall(*this, situation, listDefenseStrategies, false)) return learned;

    const bool followsPreference = RollD100() < PREFERRED_DEFENSE_BELOW_ROLL;
    return Pick::Any(listDefenseStrategies, [&](const FootballGameStrategy& play) {
        // When the preference is not followed, every play in the list qualifies.
        return !followsPreference || play.counter == CoachingDefenseStrategy;
    });
}

void FootballTeam::UpdateTeamStrategy(const FootballPlayResults& results) {
    // The learner can be null, which LearnedCall also allows for, so one is created before the
    // results are stored.
    if (!StrategyLearner) StrategyLearner = std::make_shared<FootballStrategyLearner>();
    StrategyLearner->OnGameFinished(results);
}

void FootballTeam::DrawCoachingPreferences() {
    // Drawing from a range relies on the preference codes being consecutive. The two draws are
    // independent, so a team may like to run yet prepare against passes.
    CoachingOffenseStrategy = RandomExtension::NextInt(COACHING_OFFENSE_RUNNING, COACHING_OFFENSE_PASSING_MEDIUM);
    CoachingDefenseStrategy = RandomExtension::NextInt(COACHING_DEFENSE_RUNNING, COACHING_DEFENSE_PASSING_MEDIUM);
}

}  // namespace torvek
