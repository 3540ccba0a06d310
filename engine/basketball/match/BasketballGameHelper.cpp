#include "engine/basketball/match/BasketballGameHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/basketball/match/BasketGameConfig.h"
#include "engine/basketball/match/BasketGameStats.h"
#include "engine/core/util/Numbers.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek::BasketballGameHelper {
namespace {

using RandomExtension::NextDouble;

// The players on the floor who may get a pass or a rebound, the highest rate first. A game holds hundreds of these
// draws, so it lives on the stack and counts where a sort or a search would branch.
class Lottery {
public:
    Lottery(const BasketballPlayerList& players, double BasketballPlayer::*rate, const BasketballPlayer* leftOut) {
        Entries unranked;
        for (const auto& player : players) {
            if (player.get() == leftOut) continue;  // the very player on the floor, not a namesake
            unranked.at(count++) = {&player, std::max(0.0, (*player).*rate)};  // which also turns NaN into 0
        }
        for (int i = 0; i < count; ++i) entries[RankOf(i, unranked)] = unranked[i];
    }

    double Total() const {
        double total = 0;
        for (int i = 0; i < count; ++i) total += entries[i].rate;
        return total;
    }

    // Only the rates up to `limit` take part. Without any rate, all have the same chance.
    std::shared_ptr<BasketballPlayer> Draw(double limit) const {
        if (count == 0) return nullptr;

        const double ticket = NextDouble() * limit;
        double runningTotal = 0;
        int passedOver = 0;
        for (int i = 0; i < count; ++i) {
            runningTotal += entries[i].rate;
            passedOver += runningTotal <= ticket;
        }
        return *entries[passedOver < count ? passedOver : RandomExtension::NextInt(count - 1)].player;
    }

private:
    struct Entry {
        const std::shared_ptr<BasketballPlayer>* player;
        double rate;
    };
    using Entries = std::array<Entry, BasketballTeam::STARTERS_COUNT>;

    // Equal rates keep their order.
    int RankOf(int index, const Entries& unranked) const {
        int rank = 0;
        for (int i = 0; i < index; ++i) rank += unranked[i].rate >= unranked[index].rate;
        for (int i = index + 1; i < count; ++i) rank += unranked[i].rate > unranked[index].rate;
        return rank;
    }

    Entries entries;
    int count = 0;
};

bool IsCenter(const BasketballPlayer& player) {
    return player.Position == BasketballPlayer::POSITION_CENTER;
}

double LevelEdge(const BasketballPlayer& defender, const BasketballPlayer& shooter) {
    constexpr double FOR_EACH_LEVEL = 0.01;
    return 1 + FOR_EACH_LEVEL * (defender.playerLevel - shooter.playerLevel);
}

double OpenShotChance(const BasketballPlayer& shooter, bool isThreePointer, bool isPaintShot) {
    constexpr double BIG_MAN_JUMPER_DIVISOR = 1.5;

    double chance = isThreePointer ? shooter.Base3FieldGoalPercentage : shooter.BaseFieldGoalPercentage;
    if (!isPaintShot && shooter.IsBigMan()) chance /= BIG_MAN_JUMPER_DIVISOR;
    return chance + (shooter.PotentialBonus / 100.0 + shooter.potential / 100.0);
}

// A defender's unfulfilled potential counts against him, on purpose: he is still raw.
double Contest(const BasketballPlayer& defender) {
    constexpr int AVERAGE_DEFENSE = 50;
    constexpr double DEFENSE_SCALE = 500;
    return (defender.DefenseRating + defender.PotentialBonus - defender.potential - AVERAGE_DEFENSE) / DEFENSE_SCALE;
}

// The bigger player has the edge inside the arc and the smaller one beyond it. A center only bothers shots in the
// paint.
double SizeEdge(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                bool isPaintShot) {
    constexpr double FOR_EACH_POSITION = 0.02;

    int edge = isThreePointer ? defender.Position - shooter.Position : shooter.Position - defender.Position;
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
    if (std::abs(sloppiness) > MISMATCH) chance *= sloppiness > 0 ? SLOPPY_HANDLER_FACTOR : SAFE_HANDLER_FACTOR;
    chance *= LevelEdge(defender, shooter);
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
    if (shooterGameStats) chance += std::exchange(shooterGameStats->ShotBonus, 0) / 100.0;
    chance = (chance - Contest(defender)) * SizeEdge(shooter, defender, isThreePointer, isPaintShot);

    if (shooter.IsInjured()) chance -= INJURY;
    if (defender.IsInjured()) chance += INJURY;

    const double outOfPosition = FOR_EACH_SLOT_FROM_CENTER * std::abs(CENTER_SLOT - shooterPositionOnCourt);
    if (IsCenter(shooter)) chance -= outOfPosition;
    if (IsCenter(defender) && defenderPositionOnCourt != CENTER_SLOT) chance += outOfPosition;

    chance -= (FULL_ENERGY - shooter.GameEnergy) / ENERGY_SCALE;

    const double maxChance = isThreePointer && IsCenter(shooter) ? MAX_CENTER_THREE_CHANCE : MAX_CHANCE;
    return NextDouble() < std::clamp(chance, MIN_CHANCE, maxChance);
}

bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                    const BasketGameConfig& config) {
    constexpr double BLOCKS_SCALE = 20;
    constexpr double THREE_POINTER_DIVISOR = 3;
    constexpr double MAX_CHANCE = 0.5;

    double chance = defender.BaseBlocksPerGame / BLOCKS_SCALE * LevelEdge(defender, shooter);
    if (isThreePointer) chance /= THREE_POINTER_DIVISOR;
    if (config.IsSuperBlockEnabled) chance *= 2;
    return NextDouble() < std::clamp(chance, 0.0, MAX_CHANCE);
}

std::shared_ptr<BasketballPlayer> GetAssistingPlayer(const BasketballPlayer& shooter,
                                                     const BasketballPlayerList& offensePlayers) {
    const Lottery lottery(offensePlayers, &BasketballPlayer::BaseAssistsPerGame, &shooter);
    return lottery.Draw(lottery.Total());
}

std::shared_ptr<BasketballPlayer> GetRebounder(const BasketballPlayer* shooter, const BasketballPlayerList& listPlayers,
                                               bool isThreePointer, bool isOffense) {
    const auto rate =
        isOffense ? &BasketballPlayer::BaseOffenseReboundsPerGame : &BasketballPlayer::BaseDefenseReboundsPerGame;
    const Lottery lottery(listPlayers, rate, isThreePointer ? shooter : nullptr);
    return lottery.Draw(ToInt(lottery.Total()));  // dropping the fraction is meant: it costs the worst rebounders
}

bool AttackerTryingToRebound(const BasketballPlayer* offRebounder, const BasketballPlayer* defRebounder,
                             double offenseBonus, double defenseBonus) {
    if (!offRebounder || !defRebounder) return offRebounder != nullptr;

    const double offenseRate = offRebounder->BaseOffenseReboundsPerGame;
    const double share = Ratio(offenseRate, offenseRate + defRebounder->BaseDefenseReboundsPerGame);
    const int trainingEdge = offRebounder->TrainingReboundsLevel - defRebounder->TrainingReboundsLevel;
    return NextDouble() < offenseBonus / 100 + share - defenseBonus / 100 + trainingEdge / 100.0;
}

double GetPythagoreanProjection(const BasketballTeam& team) {
    constexpr double EXPONENT = 13.91;
    const double scored = std::pow(team.PointsScored, EXPONENT);
    return Ratio(scored, scored + std::pow(team.PointsAllowed, EXPONENT));
}

}  // namespace torvek::BasketballGameHelper
