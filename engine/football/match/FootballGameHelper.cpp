/*
 * Decides the duels of a play by setting career figures, line ratings and the two calls against a
 * random draw. Throws and catches work with fractions and are compared with NextDouble, while the
 * duels drawn with RollD100 work in percentage points, so a bonus must be converted before it
 * moves from one kind to the other. The yards of a throw go on to the catch, and a run uses the
 * same calls as the throw before it. Results are only returned: recording them is left to the
 * caller.
 */
#include "engine/football/match/FootballGameHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rules/SkarvellingStatsHelper.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Pick.h"
#include "engine/football/match/RandomCurvesInstance.h"
#include "engine/football/match/Squad.h"
#include "engine/football/roster/FootballGameConsts.h"

namespace torvek::FootballGameHelper {
namespace {

using RandomExtension::NextDouble;
using RandomExtension::RollD100;

constexpr int HALFBACK_SLOT = 1;

constexpr int COUNTERED_RUSH_BONUS = 10;
constexpr int COUNTERED_PRESSURE = 10;
constexpr int ALL_STAR_HOLDS_ON_BELOW_ROLL = 25;
constexpr int FUMBLE_BELOW_ROLL = 18;

constexpr double THROW_HEAD_START = 0.25;
constexpr double LONG_THROW_DIVISOR = 1.5;
constexpr double OFFENSE_STYLE_BONUS = 0.02;
constexpr double DEFENSE_STYLE_MALUS = 0.01;
constexpr double MAX_THROW_CHANCE = 0.82;
constexpr double COUNTERED_DEPTH_LOSS = 0.2;

constexpr int CATCH_MARGIN = 5;
constexpr int COUNTERED_CATCH_MARGIN = -15;
constexpr double MAX_CATCH_CHANCE = 0.85;

constexpr double MIN_INTERCEPTION_RATE = 0.01;
constexpr int PLAYS_PER_CHANCE_TO_INTERCEPT = 4;

constexpr int HANDOFF_STOP_BONUS = 10;
constexpr int COUNTERED_STOP_BONUS = 20;
constexpr int TEAM_BUILDING_STOP_BONUS = 1;
constexpr int TEAM_BUILDING_STOP_MALUS = 2;
constexpr int MAX_STOPPED_RUN = 3;
constexpr int MIN_FREE_RUN = -3;

constexpr int END_ZONE_DEPTH = 10;
constexpr int LONGEST_FIELD_GOAL = 64;

constexpr double PYTHAGOREAN_EXPONENT = 1.83;

// How far a kind of pass goes, in the quarterback's usual completions, and the points that it adds to his chance.
struct PassKind {
    double minDepth = 0;
    double maxDepth = 0;
    int bonus = 0;
    // Replaces the usual bonus when the play is countered; the two are not added up.
    int counteredBonus = 0;
};

PassKind KindOf(const FootballGameStrategy& call) {
    switch (call.type) {
        case FootballGameStrategy::TYPE_PASSING_SHORT_PLAY: return {0.5, 1, 5, 5};
        case FootballGameStrategy::TYPE_PASSING_MEDIUM_PLAY: return {0.9, 1.4, -7, -21};
        case FootballGameStrategy::TYPE_PASSING_LONG_PLAY: return {1, 1.6, -12, -24};
        // A type without a case gets zeros, so its uncountered throw comes to 0 yards, which the
        // caller reads as a miss.
        default: return {};
    }
}

double PerPlay(const FootballPlayer& player, int careerTotal) {
    return player.PerGame(careerTotal) / FootballGameConsts::PLAYS_PER_GAME;
}

int PressureOf(const FootballPlayer& sacker) {
    switch (sacker.playerLevel) {
        case SportsPlayer::PLAYER_LEVEL_ROOKIE: return 2;
        case SportsPlayer::PLAYER_LEVEL_ELITE: return 7;
        case SportsPlayer::PLAYER_LEVEL_ALL_STAR: return 10;
        default: return 5;
    }
}

bool SuitsStyle(const FootballGameStrategy& pass, int coachingStyle) {
    return (coachingStyle == 1 && pass.distanceType == 0) || (coachingStyle == 2 && pass.distanceType == 1);
}

double ThrowChance(const FootballPlayer& quarterback, int malus, const PlayCalls& calls) {
    const FootballGameStrategy& pass = calls.offenseStrategy;
    // The malus comes in points and the passing rate as a fraction. A rate of 0.60 with a malus of
    // 5 gives 0.60 - 0.05 + 0.25 = 0.80, and a long pass cuts that to about 0.53.
    double chance = quarterback.GetPassingPercentage() - malus / 100.0 + THROW_HEAD_START;
    if (quarterback.IsInjured()) chance /= 2;
    if (pass.isLongPass) chance /= LONG_THROW_DIVISOR;
    // Added after the divisions, so that an injury or a long pass does not shrink what the two
    // calls give or take.
    chance = chance + pass.passBonus / 100.0 - calls.defenseStrategy.getPassingMalus(pass.type) / 100.0;
    if (SuitsStyle(pass, calls.offenseCoachingStrategy)) chance += OFFENSE_STYLE_BONUS;
    if (SuitsStyle(pass, calls.defenseCoachingStrategy)) chance -= DEFENSE_STYLE_MALUS;
    return chance;
}

// In percent: 10 for a line rating below 70, and 10 more for each further ten, up to 40.
double StopChance(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
                  const PlayCalls& calls) {
    // The rating follows the call, not the moment: on a run after a catch the defender still uses
    // his rating against the pass.
    const int lineRating = defender.GetDefensiveRatingForPlay(calls.offenseStrategy.IsRun());
    // The whole-number division drops the last digit: 87 becomes 80, and 80 - 50 gives 30.
    double chance = std::clamp(lineRating / 10 * 10 - 50, 10, 40);
    if (isRunningPlay) chance += HANDOFF_STOP_BONUS;
    if (calls.hasCountered) chance += COUNTERED_STOP_BONUS;
    if (calls.defenseCoachingStrategy == SportsTeam::COACHING_TEAM_BUILDING) chance += TEAM_BUILDING_STOP_BONUS;
    if (calls.offenseCoachingStrategy == SportsTeam::COACHING_TEAM_BUILDING) chance -= TEAM_BUILDING_STOP_MALUS;
    // Injuries scale the bonuses as well, since they come last. With both men injured the two
    // effects cancel out.
    if (rusher.IsInjured()) chance *= 2;
    if (defender.IsInjured()) chance /= 2;
    return chance;
}

}  // namespace

bool tryToPassGuard(const FootballPlayer& offender, const FootballPlayer& defender, bool hasCountered,
                    bool isRunningPlay) {
    // A better blocker gains nothing beyond an edge of 0. A defender of 80 against a blocker of 72
    // has an edge of 8, and 18 when the play is countered, so he gets past on a roll of 18 or
    // less.
    const int edge =
        defender.GetDefensiveRatingForPlay(isRunningPlay) - offender.GetOffensiveRatingForPlay(isRunningPlay);
    return std::max(0, edge) + (hasCountered ? COUNTERED_RUSH_BONUS : 0) >= RollD100();
}

bool tryToSackQb(const FootballPlayer& quaterback, const FootballPlayer& defender, bool hasCountered) {
    // Both rates are sacks per play in percent. A counter doubles the defender's side alone,
    // before the two are brought together, and the result counts as at least one point.
    const double sacked = PerPlay(quaterback, quaterback.careerPassingSacks) * 100;
    const double sacking = PerPlay(defender, defender.careerDefenseSacks) * 100 * (hasCountered ? 2 : 1);
    return std::max(1.0, SkarvellingStatsHelper::getAverage(sacked, sacking)) >= RollD100();
}

int getSackMalusForQuaterback(const Squad& listSackingPlayers, bool hasCountered) {
    // An empty squad leaves just the part for the counter. An elite and a rookie on a countered
    // play make 10 + 7 + 2 = 19 points.
    int malus = hasCountered ? COUNTERED_PRESSURE : 0;
    for (const FootballPlayer* sacker : listSackingPlayers) malus += PressureOf(*sacker);
    return malus;
}

bool tryToFumble(const FootballPlayer& quaterback) {
    const bool isAllStar = quaterback.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // An all-star gets a draw of his own first, and if it fails he still takes the same draw as
    // the others.
    if (isAllStar && RollD100() < ALL_STAR_HOLDS_ON_BELOW_ROLL) return false;
    return RollD100() < FUMBLE_BELOW_ROLL;
}

int tryToMakePass(const FootballPlayer& quarterback, int malus, const PlayCalls& calls) {
    const PassKind kind = KindOf(calls.offenseStrategy);
    // With an average of 10 yards, a depth of 1.2 makes a throw of 12 yards, and the same throw
    // when countered goes 10.
    const double depth = NextDouble(kind.minDepth, kind.maxDepth) - (calls.hasCountered ? COUNTERED_DEPTH_LOSS : 0);
    const int bonus = calls.hasCountered ? kind.counteredBonus : kind.bonus;
    // The cap comes after the bonuses, so they cannot lift a strong passer above 0.82.
    const double chance = std::min(MAX_THROW_CHANCE, ThrowChance(quarterback, malus, calls) + bonus / 100.0);
    // 0 stands for a miss, so a good throw by a quarterback whose average is 0 also counts as one.
    return NextDouble() < chance ? ToInt(depth * quarterback.getPassingYardsAverage()) : 0;
}

bool tryToReceivePass(const FootballPlayer& receiver, int yards, bool hasCountered) {
    // A whole-number division, on purpose: only an absurd throw changes his chance.
    const int margin = hasCountered ? COUNTERED_CATCH_MARGIN : CATCH_MARGIN;
    // A throw of 20 yards to a man who averages 12 gives 5 - 20 + 12 = -3, and -3 / 100 is 0. The
    // sum has to reach 100 in either direction before it counts.
    const int adjustment = (margin - yards + ToInt(receiver.getReceivingAverageYards())) / 100;

    double chance = receiver.CareerCatchRate() + adjustment;
    if (receiver.IsInjured()) chance /= 2;
    return NextDouble() < std::min(chance, MAX_CATCH_CHANCE);
}

bool tryToIntercept(const FootballPlayer& defender, bool hasCountered) {
    // The floor gives a defender without interceptions 1 + 1 = 2 points, or 3 when the play is
    // countered.
    const double rate = PerPlay(defender, defender.getPassingInterceptions()) * PLAYS_PER_CHANCE_TO_INTERCEPT;
    return std::max(MIN_INTERCEPTION_RATE, rate) * 100 + (hasCountered ? 2 : 1) >= RollD100();
}

int tryToRush(const FootballPlayer& rusher, const FootballPlayer& defender, bool isRunningPlay,
              const PlayCalls& calls) {
    // A receiver may go down where he caught the ball, and the caller takes 0 as no run. A handoff
    // skips this draw.
    if (!isRunningPlay && RollD100() < FootballGameConsts::PROBABILITY_TO_NOT_RUSH) return 0;

    const int malusRun = calls.defenseStrategy.malusRun;
    // A stopped run ignores both the runner's average and the run bonus of the call; the defense's
    // malus sets how far back he can be thrown.
    if (StopChance(rusher, defender, isRunningPlay, calls) > RollD100()) {
        return RandomExtension::NextInt(-malusRun, MAX_STOPPED_RUN);
    }
    const double share = RandomCurvesInstance::Instance().ExponentialCurveTo2.Evaluate(NextDouble());
    // An average of 8 with a share of 1.5 gives 12; a bonus of 1 and a malus of 2 make it 11. The
    // floor keeps a large malus from costing more than 3 yards.
    return std::max(MIN_FREE_RUN,
                    ToInt(rusher.getRushingYardsAverage() * share) + calls.offenseStrategy.runBonus - malusRun);
}

bool tryToKickForFieldGoal(const FootballPlayer& kicker, int distanceToGoal) {
    // The kick also crosses the end zone, so 54 yards from the goal is the farthest try with a
    // chance; from 55 it fails without a roll.
    const int length = distanceToGoal + END_ZONE_DEPTH;
    if (length > LONGEST_FIELD_GOAL) return false;

    // An average of 40 yards and a success rate of 0.8 make 40 + (80 - 40) = 80 points for a kick
    // of 40 yards. Each yard more costs one point.
    double chance = kicker.getFieldGoalYardsAverage() + (kicker.getFieldGoalSuccessPercentage() * 100 - length);
    if (kicker.IsInjured()) chance /= 2;
    return chance > RollD100();
}

FootballPlayer& getBestReceiver(const Squad& listPlayersOnOffense, const FootballGameStrategy& strategy) {
    constexpr int RECEIVERS[] = {FootballPlayer::POSITION_WIDE_RECEIVER, FootballPlayer::POSITION_TIGHT_END};
    FootballPlayer* receiver = getRandomPlayerAtPosition(listPlayersOnOffense, strategy.listPlayerPositions);
    if (!receiver) receiver = getRandomPlayerAtPosition(listPlayersOnOffense, RECEIVERS);
    // The last resort does not check the position, so the offense must have its second slot
    // filled.
    return receiver ? *receiver : listPlayersOnOffense.at(HALFBACK_SLOT);
}

FootballPlayer& GetRunner(const Squad& listPlayersOnOffense, const FootballGameStrategy& strategy) {
    FootballPlayer* const runner = getRandomPlayerAtPosition(listPlayersOnOffense, strategy.listPlayerPositions);
    return runner ? *runner : listPlayersOnOffense.at(HALFBACK_SLOT);
}

FootballPlayer* getRandomPlayerAtPosition(const Squad& listPlayers, std::span<const int> listPlayerPositions) {
    // Pick hands back a pointer to the entry in the squad, which is a pointer itself, hence the
    // second step below.
    const auto* const picked = Pick::Any(listPlayers, [&](const FootballPlayer* player) {
        return ListExtensions::Contains(listPlayerPositions, player->playerPosition);
    });
    return picked ? *picked : nullptr;
}

FootballPlayer* getPlayerAtPosition(const FootballTeam& team, int position) {
    // Takes the first match in the order of the team's list, with no draw. The team keeps
    // ownership of the player.
    const auto found = std::ranges::find(team.listPlayers, position, &FootballPlayer::playerPosition);
    return found == team.listPlayers.end() ? nullptr : found->get();
}

double GetPythagoreanProjection(const FootballTeam& team) {
    // Avoids a division by zero. With 200 points allowed and 400 scored, the ratio of 0.5 gives a
    // projection of about 0.78.
    if (team.PointsScored == 0) return 0;
    return 1 / (std::pow(Ratio(team.PointsAllowed, team.PointsScored), PYTHAGOREAN_EXPONENT) + 1);
}

}  // namespace torvek::FootballGameHelper
