// What happens in one action: a steal attempt or a shot, and the points that it brings. A miss goes on to the rebound.

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameHelper.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Log.h"

namespace torvek {
namespace {

using RandomExtension::NextDouble;
using RandomExtension::RollD100;

// A ROLL is compared with a d100, a CHANCE with a draw from 0 to 1.
constexpr int STEAL_ATTEMPT_ROLL = 15;
// Drawn only after a steal attempt has failed, so a foul never comes from an ordinary shot. At
// 0.25, about one failed attempt in four sends the shooter to the line.
constexpr double FOUL_CHANCE = 0.25;
constexpr int FOUR_POINTS_ROLL = 32;

constexpr int FREE_THROWS = 2;
constexpr int STEAL_SUCCESS = 2;

// Percent points for the shot, which ShootBall divides by 100. Both limits are exclusive: 120
// points give 0, 121 to 130 give -10, and from 131 on it is -25, a quarter off the chance.
int FatigueBonus(int teamScore) {
    constexpr int TIRED_SCORE = 120, TIRED_BONUS = -10;
    constexpr int SPENT_SCORE = 130, SPENT_BONUS = -25;
    if (teamScore > SPENT_SCORE) return SPENT_BONUS;
    return teamScore > TIRED_SCORE ? TIRED_BONUS : 0;
}

// The first switch that is on decides, so hard wins over extreme.
int DifficultyBonus(const BasketballGame& game) {
    struct Difficulty {
        bool BasketballGame::*isOn;
        int bonus;
    };
    // The order of the rows is the order of precedence when several switches are on. The bonuses
    // are percent points, as in FatigueBonus.
    static constexpr Difficulty DIFFICULTIES[] = {{&BasketballGame::isHardMode, -10},
                                                  {&BasketballGame::isExtremeMode, -25},
                                                  {&BasketballGame::IsEasyMode, 4},
                                                  {&BasketballGame::IsSuperEasyMode, 8}};
    for (const Difficulty& difficulty : DIFFICULTIES) {
        // A member pointer is read here: the dot in difficulty.isOn binds tighter than the .*
        // operator, so no parentheses are needed.
        if (game.*difficulty.isOn) return difficulty.bonus;
    }
    return 0;
}

}  // namespace

// Plays one action between two players who stand at the same slot. A steal attempt that brings
// neither a steal nor a foul changes nothing but the clock, so the same side goes on with the next
// call.
void BasketballGame::PlayAction(IOnCourtPersonaEngine* commentator) {
    if (isInTimeout) Logger::Log("Game is in timeout");

    // The index can be stale or out of range, and at() would throw on it, so the ball then goes to
    // slot 0. The slot is copied because the end of a quarter resets currentBallOwnerIndex.
    if (currentBallOwnerIndex < 0 || currentBallOwnerIndex >= std::ssize(OffensePlayers())) currentBallOwnerIndex = 0;
    const int slot = currentBallOwnerIndex;
    // Copies, because the clock may take either of them off the floor.
    const std::shared_ptr<BasketballPlayer> shooter = OffensePlayers().at(slot);
    const std::shared_ptr<BasketballPlayer> defender = DefensePlayers().at(slot);

    // The clock runs before the action and may end the quarter, change players or close the game.
    // Without the check after it, a finished game could still gain points.
    AddSecondsPlayed(ACTION_DURATION);
    if (IsFinished) return;

    // Matchup refers to the players without owning them. The two shared pointers above keep them
    // alive until the action is over.
    const Matchup matchup{*shooter, *defender, slot, commentator};
    if (RollD100() < STEAL_ATTEMPT_ROLL) {
        PlayStealAction(matchup);
    } else {
        DoShoot(matchup);
    }
}

void BasketballGame::PlayStealAction(const Matchup& matchup) {
    BasketballPlayer& shooter = matchup.shooter;
    BasketballPlayer& defender = matchup.defender;

    if (BasketballGameHelper::TryToSteal(shooter, defender, GameConfig)) {
        // All the bookkeeping is done while currentTurn still names the side that lost the ball.
        // StartNextTurn flips the sides, so it has to come last.
        ++shooter.SeasonTurnovers;
        BasketGameStats& shooterStats = StatsOf(currentTurn, shooter);
        shooterStats.GameSuccess -= STEAL_SUCCESS;
        shooterStats.IncreaseTurnovers();

        ++defender.SeasonSteals;
        BasketGameStats& defenderStats = StatsOf(DefenseSide(), defender);
        defenderStats.GameSuccess += STEAL_SUCCESS;
        defenderStats.IncreaseSteals();

        if (matchup.commentator) matchup.commentator->OnSteal(shooter, defender);
        StartNextTurn();
    } else if (NextDouble() < FOUL_CHANCE && !IsBlacktopGame) {
        // The throws must be taken before the turn passes, since Score pays the side in
        // currentTurn. The players are changed before StartNextTurn too, so that its choice of the
        // ball owner looks at the new five.
        PlayFreeThrows(shooter);
        StatsOf(DefenseSide(), defender).IncreaseFouls();
        ReplaceTiredPlayers(true);
        StartNextTurn();
    }
}

void BasketballGame::PlayFreeThrows(BasketballPlayer& shooter) {
    BasketGameStats& stats = StatsOf(currentTurn, shooter);
    // Each throw has its own draw and counts as an attempt, made or not. A player at 0.8 brings
    // 1.6 points on average from the two.
    for (int i = 0; i < FREE_THROWS; ++i) {
        ++shooter.SeasonFreeThrowsAttempts;
        stats.IncreaseFreeThrowsAttempts();
        if (NextDouble() < shooter.BaseFreeThrowsPercentage) {
            ++shooter.SeasonFreeThrowsMade;
            stats.IncreaseFreeThrowsMade();
            Score(1);
        }
    }
}

// The shot is settled in steps: its kind, the pass, the bonus, the hit, then the block.
// LookForPass may change assistingPlayer, which OnShotMade and OnShotFailed read, so it has to run
// before them. A three is never a paint shot.
void BasketballGame::DoShoot(const Matchup& matchup) {
    BasketballPlayer& shooter = matchup.shooter;
    BasketballPlayer& defender = matchup.defender;

    const bool isThreePointer = ChooseThreePointer(shooter);
    const int passBonus = LookForPass(shooter);
    const bool isPaintShot = !isThreePointer && ChoosePaintShot(shooter);

    BasketGameStats& stats = StatsOf(currentTurn, shooter);
    // Added to what the box score already holds; ShootBall takes the sum and sets it back to 0. A
    // pass worth 5 for a side at 125 points gives 5 - 10 = -5, which lowers the chance by 0.05.
    stats.ShotBonus += passBonus + SituationBonus(shooter);
    const bool isOnTarget = BasketballGameHelper::ShootBall(shooter, defender, isThreePointer, isPaintShot, &stats,
                                                            matchup.slot, matchup.slot);
    // Counted before the block is rolled, so a blocked shot is an attempt as well. Threes and twos
    // have separate counters.
    if (isThreePointer) {
        ++shooter.Season3FieldGoalsAttempts;
        stats.IncreaseThreePointsFGAttempts();
    } else {
        ++shooter.SeasonFieldGoalsAttempts;
        stats.IncreaseTwoPointsFGAttempts();
    }

    // Only a shot that would have gone in can be blocked, and the block turns it into a miss with
    // a rebound. With a hit chance of 0.5 and a block chance of 0.1, 0.45 of the shots score.
    const bool isBlocked =
        isOnTarget && BasketballGameHelper::TryToBlockShot(shooter, defender, isThreePointer, GameConfig);
    if (isBlocked) {
        ++defender.SeasonBlocks;
        StatsOf(DefenseSide(), defender).IncreaseBlocks();
        if (matchup.commentator) matchup.commentator->OnBlock(shooter, defender);
    }

    if (isOnTarget && !isBlocked) {
        OnShotMade(matchup, isThreePointer, isPaintShot);
    } else {
        OnShotFailed(shooter, isThreePointer);
    }
}

// A player tries threes about as often as he makes them.
bool BasketballGame::ChooseThreePointer(const BasketballPlayer& shooter) {
    constexpr double POOR_SHOOTER = 0.2;

    // The strategy bonuses are percent points: a guard at 0.36 against a defense bonus of 6 shoots
    // a three with a chance of 0.30. The offense bonus reaches big men alone. The halving looks at
    // the base percentage, so 0.18 becomes 0.09 when no bonus applies.
    double chance = shooter.Base3FieldGoalPercentage;
    if (shooter.IsBigMan()) chance += OffenseBonus(StrategyType::THREE) / 100;
    chance -= DefenseBonus(StrategyType::THREE) / 100;
    if (shooter.Base3FieldGoalPercentage < POOR_SHOOTER) chance /= 2;
    return NextDouble() < chance;
}

bool BasketballGame::ChoosePaintShot(const BasketballPlayer& shooter) {
    constexpr int POINT_GUARD_ROLL = 35;
    constexpr int FOR_EACH_POSITION = 10;
    constexpr int FOR_POWER_FORWARD = 5;
    constexpr int FOR_CENTER = 10;

    // Position 2 starts from 10 * 2 + 35 = 55; an offense bonus of 10 and a defense bonus of 5
    // make it 60. The higher the sum, the more d100 results fall below it.
    double roll = double{FOR_EACH_POSITION} * shooter.Position + POINT_GUARD_ROLL + OffenseBonus(StrategyType::PAINT) -
                  DefenseBonus(StrategyType::PAINT);
    if (shooter.Position == BasketballPlayer::POSITION_PF) roll += FOR_POWER_FORWARD;
    if (shooter.Position == BasketballPlayer::POSITION_CENTER) roll += FOR_CENTER;
    return roll > RollD100();
}

// Returns what the pass adds to the shot. Without a new pass, that of an offensive rebounder still earns the assist.
int BasketballGame::LookForPass(const BasketballPlayer& shooter) {
    const double chance = BasketGameConsts::ASSISTED_SHOT_PERCENTAGE + OffenseBonus(StrategyType::ASSISTS) / 100 -
                          DefenseBonus(StrategyType::ASSISTS) / 100;
    if (NextDouble() >= chance) return 0;

    const int passer = BasketballGameHelper::GetAssistingPlayer(shooter, IndexOf(currentTurn).Passers());
    if (passer < 0) {
        // A pass was due but nobody could give it, so an earlier passer is forgotten too. This
        // differs from the return above, which leaves him in place.
        assistingPlayer = nullptr;
        return 0;
    }
    assistingPlayer = OffensePlayers().at(passer);
    return StatsAt(currentTurn, passer).ShotAssistBonus;
}

// The parts add up in percent points. The coach's side at 125 points in hard mode gets -10 - 10 =
// -20, and a rookie on his day is back at 0. The other side never feels the difficulty.
int BasketballGame::SituationBonus(const BasketballPlayer& shooter) {
    constexpr int ROOKIE_DAY_BONUS = 20;

    int bonus = FatigueBonus(ScoreOf(currentTurn));
    if (IsCoachSide(currentTurn)) bonus += DifficultyBonus(*this);
    if (GameConfig.IsRookieFriday && shooter.IsRookie()) bonus += ROOKIE_DAY_BONUS;
    return bonus;
}

void BasketballGame::OnShotMade(const Matchup& matchup, bool isThreePointer, bool isPaintShot) {
    BasketballPlayer& shooter = matchup.shooter;
    torvek::ChallengesEngine* const challenges = ChallengesOf(currentTurn);

    // Score, assist and box score all belong to the side in currentTurn. StartNextTurn flips it
    // and clears assistingPlayer, so it must stay at the end.
    Score(RollBasketPoints(isThreePointer, isPaintShot));

    if (assistingPlayer) {
        ++assistingPlayer->SeasonAssists;
        BasketGameStats& passerStats = StatsOf(currentTurn, *assistingPlayer);
        passerStats.IncreaseGameSuccess();
        passerStats.IncreaseAssists();
        if (challenges) challenges->AddAssists();
    }

    BasketGameStats& stats = StatsOf(currentTurn, shooter);
    stats.IncreaseGameSuccess();
    if (isThreePointer) {
        ++shooter.Season3FieldGoalsMade;
        // The second call for the same basket: a three raises the shooter's success twice, a two
        // once.
        stats.IncreaseGameSuccess();
        stats.IncreaseThreePointsFGMade();
        if (challenges) challenges->AddThreePointer();
        if (matchup.commentator) matchup.commentator->OnThreePointer(shooter);
    } else {
        ++shooter.SeasonFieldGoalsMade;
        stats.increaseTwoPointsFGMade();
        if (matchup.commentator && isPaintShot) matchup.commentator->OnDunk(shooter, matchup.defender);
    }

    StartNextTurn();
}

// An ordinary three is worth 2 + 1 = 3, or 4 when the bonus roll succeeds; on blacktop the same
// shot gives 2 or 3. Where threes are not allowed, a long shot counts as a two but can still win
// the bonus point.
int BasketballGame::RollBasketPoints(bool isThreePointer, bool isPaintShot) const {
    int points = IsBlacktopGame ? 1 : 2;
    if (isThreePointer && GameConfig.AreThreePointersAllowed) ++points;
    if (isThreePointer && GameConfig.IsFourPointsBonusEnabled && RollD100() <= FOUR_POINTS_ROLL) ++points;
    if (isPaintShot && GameConfig.IsDunkBonusEnabled) ++points;
    return points;
}

// Baskets and free throws both come through here, so the challenges hear of every point that an
// action scores.
void BasketballGame::Score(int points) {
    ScoreOf(currentTurn) += points;
    if (auto* challenges = ChallengesOf(currentTurn)) challenges->AddPointsScore(points);
}

}  // namespace torvek
