// A missed shot and the rebound: the offense may keep the ball, else the defense takes it.
#include <memory>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameHelper.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/challenges/ChallengesEngine.h"

namespace torvek {
namespace {

using RandomExtension::RollD100;

// A ROLL is compared with a d100.
constexpr int PUTBACK_ROLL = 20;
// Up to this roll, a defensive rebound goes to no player's count.
constexpr int TEAM_REBOUND_ROLL = 40;

// Past a huge night on the boards, few further rebounds are written down.
bool IsReboundCredited(const BasketGameStats& stats) {
    constexpr int HUGE_NIGHT = 16;
    constexpr int FURTHER_REBOUND_ROLL = 8;
    // The d100 is rolled only from the 16th rebound on.
    return stats.ReboundsMade() < HUGE_NIGHT || RollD100() <= FURTHER_REBOUND_ROLL;
}

}  // namespace

// Blocked shots end here as well. Each side draws its candidate, then one roll decides between the
// two. Only an offensive rebound keeps the turn; otherwise StartNextTurn runs, even when no
// defender was drawn.
void BasketballGame::OnShotFailed(const BasketballPlayer& shooter, bool isThreePointer) {
    --StatsOf(currentTurn, shooter).GameSuccess;

    const int attackerSlot =
        BasketballGameHelper::GetRebounder(&shooter, IndexOf(currentTurn).Rebounders(true), isThreePointer);
    const int defenderSlot =
        BasketballGameHelper::GetRebounder(nullptr, IndexOf(DefenseSide()).Rebounders(false), isThreePointer);
    // Must precede the rebound, which replaces or clears assistingPlayer.
    if (assistingPlayer) StatsOf(currentTurn, *assistingPlayer).OnShotAssistFailed();

    const std::shared_ptr<BasketballPlayer>* attacker = attackerSlot < 0 ? nullptr : &OffensePlayers().at(attackerSlot);
    BasketballPlayer* defender = defenderSlot < 0 ? nullptr : DefensePlayers().at(defenderSlot).get();
    if (BasketballGameHelper::AttackerTryingToRebound(attacker ? attacker->get() : nullptr, defender,
                                                      OffenseBonus(StrategyType::REBOUNDS),
                                                      DefenseBonus(StrategyType::REBOUNDS))) {
        // The attacker cannot be null here, because AttackerTryingToRebound refuses when he is
        // missing.
        OnOffensiveRebound(*attacker, attackerSlot);
        return;
    }
    if (defender) OnDefensiveRebound(*defender);
    StartNextTurn();
}

// `slot` is where he stands on the floor.
void BasketballGame::OnOffensiveRebound(const std::shared_ptr<BasketballPlayer>& rebounder, int slot) {
    BasketGameStats& stats = StatsAt(currentTurn, slot);
    if (IsReboundCredited(stats)) {
        ++rebounder->SeasonOffensiveRebounds;
        stats.IncreaseGameSuccess();
        stats.IncreaseOffensiveRebounds();
    }

    const int ownSlot = ListExtensions::IndexOf(OffensePlayers(), rebounder);
    if (RollD100() < PUTBACK_ROLL) {
        currentBallOwnerIndex = ownSlot;
        assistingPlayer = nullptr;
    } else {
        constexpr int TEAMMATES = BasketballTeam::STARTERS_COUNT - 1;
        // Draws among the other four and steps over the rebounder's own slot. With him at slot 2,
        // draws of 0 and 1 stay, while 2 and 3 become 3 and 4.
        const int teammate = RandomExtension::NextInt(TEAMMATES - 1);
        currentBallOwnerIndex = teammate < ownSlot ? teammate : teammate + 1;
        // He counts as the passer for the next shot, unless LookForPass finds another or clears
        // him.
        assistingPlayer = rebounder;
    }

    if (auto* challenges = ChallengesOf(currentTurn)) challenges->AddRebounds();  // credited or not
}

void BasketballGame::OnDefensiveRebound(BasketballPlayer& rebounder) {
    BasketGameStats& stats = StatsOf(DefenseSide(), rebounder);
    // Two gates: the team roll first, then the limit for a huge night. The challenge counts only
    // what passes both, unlike on offense.
    if (RollD100() > TEAM_REBOUND_ROLL && IsReboundCredited(stats)) {
        ++rebounder.SeasonDefensiveRebounds;
        stats.IncreaseDefensiveRebounds();
        if (auto* challenges = ChallengesOf(DefenseSide())) challenges->AddRebounds();
    }
    // Outside the condition, so the defender gains success even when the rebound is not written
    // down.
    stats.IncreaseGameSuccess();
}

}  // namespace torvek
