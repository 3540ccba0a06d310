#pragma once

#include <memory>

#include "engine/basketball/match/FloorLottery.h"
#include "engine/basketball/roster/BasketballTeam.h"

namespace torvek {

class BasketGameConfig;
class BasketGameStats;

// The odds of a game: every roll that depends on who is playing.
namespace BasketballGameHelper {

bool TryToSteal(const BasketballPlayer& shooter, const BasketballPlayer& defender, const BasketGameConfig& config);

// Uses up the ShotBonus of the box score, if one is given.
bool ShootBall(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer, bool isPaintShot,
               BasketGameStats* shooterGameStats, int shooterPositionOnCourt, int defenderPositionOnCourt);

bool TryToBlockShot(const BasketballPlayer& shooter, const BasketballPlayer& defender, bool isThreePointer,
                    const BasketGameConfig& config);

// Both draw among the five on the floor, by their rates, and give the slot drawn: -1 when nobody qualifies. The passer
// goes by the assists of the offense, the rebounder by the offensive or defensive rebounds of his side.
int GetAssistingPlayer(const BasketballPlayer& shooter, const FloorLottery& offensePlayers);
int GetRebounder(const BasketballPlayer* shooter, const FloorLottery& listPlayers, bool isThreePointer);

// Whether the offense keeps the ball.
bool AttackerTryingToRebound(const BasketballPlayer* offRebounder, const BasketballPlayer* defRebounder,
                             double offenseBonus, double defenseBonus);

// The share of its games that a team should win, going by its points for and against; 0 before its first game.
double GetPythagoreanProjection(const BasketballTeam& team);

}  // namespace BasketballGameHelper
}  // namespace torvek
