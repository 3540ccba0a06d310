/*
 * Turns player ratings into chances and rolls them for steals, shots, blocks and rebounds. Most
 * chances are built the same way: a base rate, corrections for level, size, health or energy, then
 * a clamp before the draw. Nothing is kept between calls, and the one thing changed is the
 * ShotBonus of the box score passed to ShootBall.
 */
#include "engine/basketball/match/BasketballGameHelper.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/basketball/match/BasketGameConfig.h"
#include "engine/basketball/match/BasketGameStats.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek::BasketballGameHelper {
namespace {

using RandomExtension::NextDouble;

bool IsCenter(const BasketballPlayer& player) {
    return player.Position == BasketballPlayer::POSITION_CENTER;
}

// A factor around 1: a defender 5 levels above the shooter gives 1.05, one 5 levels below gives
// 0.95.
double LevelEdge(const BasketballPlayer& defender, const BasketballPlayer& shooter) {
    constexpr double FOR_EACH_LEVEL = 0.01;
    return 1 + FOR_EACH_LEVEL * (defender.playerLevel - shooter.playerLevel);
}

double OpenShotChance(const BasketballPlayer& shooter, bool isThreePointer, bool isPaintShot) {
    constexpr double BIG_MAN_JUMPER_DIVISOR = 1.5;

    double chance = isThreePointer ? shooter.Base3FieldGoalPercentage : shooter.BaseFieldGoalPercentage;
    // Threes are not paint shots, so a big man's long shots are cut as well: 0.45 becomes 0.30.
    // The potential is added after the cut and keeps its full weight.
    if (!isPaintShot && shooter.IsBigMan()) chance /= BIG_MAN_JUMPER_DIVISOR;
    return chance + (shooter.PotentialBonus / 100.0 + shooter.potential / 100.0);
}

// A defender's unfulfilled potential counts against him, on purpose: he is still raw.
double Contest(const BasketballPlayer& defender) {
    constexpr int AVERAGE_DEFENSE = 50;
    constexpr double DEFENSE_SCALE = 500;
    // The result is subtracted from the shot chance. A rating of 75 with no potential figures
    // gives 25 / 500 = 0.05, and a rating below 50 helps the shooter.
    return (defender.DefenseRating + defender.PotentialBonus - defender.potential - AVERAGE_DEFENSE) / DEFENSE_SCALE;
}

// The bigger player has the edge inside the arc and the smaller one beyond it. A center only bothers shots in the
// paint.
double SizeEdge(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                bool isPaintShot) {
    constexpr double FOR_EACH_POSITION = 0.02;

    int edge = isThreePointer ? defender.Position - shooter.Position : shooter.Position - defender.Position;
    // Outside the paint a center cannot lower the chance by size. A shooter three positions below
    // him gets a factor of 1 on a long two, against 0.94 in the paint; on a three his edge of 1.06
    // stays.
    if (IsCenter(defender) && !isPaintShot) edge = std::max(edge, 0);
    return 1 + FOR_EACH_POSITION * edge;
}

}  // namespace

bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender, const BasketGameConfig& config) {
    constexpr double STEALS_SCALE = 42;
    constexpr double MISMATCH = 10, SLOPPY_HANDLER_FACTOR = 1.1, SAFE_HANDLER_FACTOR = 0.9;
    constexpr double MIN_CHANCE = 0.1, MAX_CHANCE = 0.5;  // nearly everybody sits at the lower one, as meant

    double chance = defender.BaseStealsPerGame / STEALS_SCALE;
    const double sloppiness = shooter.BaseTurnoversPerGame - defender.BaseStealsPerGame;
    // Only a gap of more than 10 between turnovers and steals counts, in either direction.
    if (std::abs(sloppiness) > MISMATCH) chance *= sloppiness > 0 ? SLOPPY_HANDLER_FACTOR : SAFE_HANDLER_FACTOR;
    chance *= LevelEdge(defender, shooter);
    // Doubled before the clamp, so the 0.5 limit still holds. With 2.1 steals per game, 2.1 / 42 =
    // 0.05 is lifted to 0.1, and doubling gives the same 0.1.
    if (config.IsSuperStealEnabled) chance *= 2;
    return NextDouble() < std::clamp(chance, MIN_CHANCE, MAX_CHANCE);
}

bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer, bool isPaintShot,
               BasketGameStats* shooterGameStats, int shooterPositionOnCourt, int defenderPositionOnCourt) {
    constexpr int CENTER_SLOT = BasketballPlayer::POSITION_CENTER;
    constexpr double INJURY = 0.2;
    constexpr double FOR_EACH_SLOT_FROM_CENTER = 0.07;
    constexpr double FULL_ENERGY = 100, ENERGY_SCALE = 1000;
    constexpr double MIN_CHANCE = 0.15, MAX_CHANCE = 0.7, MAX_CENTER_THREE_CHANCE = 0.4;

    double chance = OpenShotChance(shooter, isThreePointer, isPaintShot);
    // Reading the bonus also resets it, or it would count again for the player's next shot.
    if (shooterGameStats) chance += std::exchange(shooterGameStats->ShotBonus, 0) / 100.0;
    chance = (chance - Contest(defender)) * SizeEdge(shooter, defender, isThreePointer, isPaintShot);

    if (shooter.IsInjured()) chance -= INJURY;
    if (defender.IsInjured()) chance += INJURY;

    const double outOfPosition = FOR_EACH_SLOT_FROM_CENTER * std::abs(CENTER_SLOT - shooterPositionOnCourt);
    // A center two slots away from his own loses 0.14.
    if (IsCenter(shooter)) chance -= outOfPosition;
    if (IsCenter(defender) && defenderPositionOnCourt != CENTER_SLOT) chance += outOfPosition;

    // Full energy costs nothing; at 60 the chance drops by 40 / 1000 = 0.04.
    chance -= (FULL_ENERGY - shooter.GameEnergy) / ENERGY_SCALE;

    const double maxChance = isThreePointer && IsCenter(shooter) ? MAX_CENTER_THREE_CHANCE : MAX_CHANCE;
    // The clamp comes last, so whatever the corrections add up to, a shot keeps at least 0.15.
    return NextDouble() < std::clamp(chance, MIN_CHANCE, maxChance);
}

bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                    const BasketGameConfig& config) {
    constexpr double BLOCKS_SCALE = 20;
    constexpr double THREE_POINTER_DIVISOR = 3;
    constexpr double MAX_CHANCE = 0.5;

    // Two blocks per game between equal levels give 0.1, or about 0.033 against a three. The clamp
    // also catches a negative level factor.
    double chance = defender.BaseBlocksPerGame / BLOCKS_SCALE * LevelEdge(defender, shooter);
    if (isThreePointer) chance /= THREE_POINTER_DIVISOR;
    if (config.IsSuperBlockEnabled) chance *= 2;
    return NextDouble() < std::clamp(chance, 0.0, MAX_CHANCE);
}

int GetAssistingPlayer(const BasketballPlayer& shooter, const FloorLottery& offensePlayers) {
    return offensePlayers.Draw(&shooter, false);
}

int GetRebounder(const BasketballPlayer* shooter, const FloorLottery& listPlayers, bool isThreePointer) {
    // Dropping the fraction is meant: it costs the worst rebounders.
    return listPlayers.Draw(isThreePointer ? shooter : nullptr, true);
}

bool AttackerTryingToRebound(const BasketballPlayer* offRebounder, const BasketballPlayer* defRebounder,
                             double offenseBonus, double defenseBonus) {
    // With a rebounder on one side only, that side gets the ball; with none on either, the offense
    // loses it.
    if (!offRebounder || !defRebounder) return offRebounder != nullptr;

    const double offenseRate = offRebounder->BaseOffenseReboundsPerGame;
    const double share = Ratio(offenseRate, offenseRate + defRebounder->BaseDefenseReboundsPerGame);
    const int trainingEdge = offRebounder->TrainingReboundsLevel - defRebounder->TrainingReboundsLevel;
    // Rates of 2 and 6 give a share of 0.25, and 5 more training levels make it 0.30. There is no
    // clamp: a sum of 0 or less never wins.
    return NextDouble() < offenseBonus / 100 + share - defenseBonus / 100 + trainingEdge / 100.0;
}

double GetPythagoreanProjection(const BasketballTeam& team) {
    constexpr double EXPONENT = 13.91;
    // Only the proportion of the two totals matters: 1100 points for and 1000 against give about
    // 0.79.
    const double scored = std::pow(team.PointsScored, EXPONENT);
    return Ratio(scored, scored + std::pow(team.PointsAllowed, EXPONENT));
}

}  // namespace torvek::BasketballGameHelper
