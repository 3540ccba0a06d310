// Who gets the ball when it changes sides.

#include <array>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/core/util/RandomExtension.h"

namespace torvek {
namespace {

using RandomExtension::RollD100;
using StrategyType = BasketballGame::StrategyType;
using SlotPair = std::array<int, 2>;

// A strategy that steers the ball, twice as hard while one of the watched players is short of shots.
struct Play {
    StrategyType type;
    // A play for a single slot names it twice, which keeps the pair full and the random pick
    // fixed.
    SlotPair watched;
    SlotPair targets;
};

// A later play overrules an earlier one. The last one watching the center is meant.
constexpr Play PLAYS[] = {
    {StrategyType::BIG_MEN, {4, 4}, {3, 4}}, {StrategyType::GUARDS, {0, 1}, {0, 1}},
    {StrategyType::SF, {2, 2}, {2, 2}},      {StrategyType::FORWARDS, {2, 3}, {2, 3}},
    {StrategyType::SG_SF, {4, 4}, {1, 2}},
};

int DrawSlot() {
    return RandomExtension::NextInt(BasketballTeam::STARTERS_COUNT - 1);
}

bool DemandsTheBall(const BasketballPlayer& player) {
    constexpr double STAR_POINTS = 25, SCORER_POINTS = 20;
    constexpr int STAR_ROLL = 7, SCORER_ROLL = 2;

    const double points = player.GetCareerPtsPerGame();
    // Above 25 points both rolls apply: when the first fails, a fresh d100 is tried against the
    // scorer's limit.
    return (points > STAR_POINTS && RollD100() < STAR_ROLL) || (points > SCORER_POINTS && RollD100() <= SCORER_ROLL);
}

}  // namespace

void BasketballGame::StartNextTurn() {
    constexpr int BALL_HOG_ATTEMPTS = 32;
    constexpr int BALL_HOG_ROLL = 50;

    // The flip comes first, since every step below looks at the side that now attacks. Each later
    // choice may replace the drawn slot: the game plan, then the scorers, then the redraw for a
    // ball hog, which may hit him again. The clock runs last and may reset the slot to 0 at the
    // end of a quarter.
    currentTurn = DefenseSide();
    currentBallOwnerIndex = DrawSlot();
    FollowGamePlan();
    FeedScorers();
    if (AttemptsAt(currentBallOwnerIndex) > BALL_HOG_ATTEMPTS && RollD100() < BALL_HOG_ROLL) {
        currentBallOwnerIndex = DrawSlot();
    }

    assistingPlayer = nullptr;
    AddSecondsPlayed(NEXT_TURN_DURATION);
}

void BasketballGame::FollowGamePlan() {
    constexpr int ATTEMPTS_PER_QUARTER = 5;
    // Five attempts are expected for each finished quarter: 10 in the third, and 0 in the first,
    // where nobody can be behind.
    const auto isBehind = [this](int slot) { return AttemptsAt(slot) < ATTEMPTS_PER_QUARTER * (CurrentQuarter - 1); };

    for (const Play& play : PLAYS) {
        double bonus = OffenseBonus(play.type);
        if (bonus <= 0) continue;
        if (std::ranges::any_of(play.watched, isBehind)) bonus *= 2;
        // A bonus of 30 beats rolls below 30, or below 60 when doubled.
        if (bonus > RollD100()) currentBallOwnerIndex = RandomExtension::GetRandomElementOfList(play.targets);
    }
}

void BasketballGame::FeedScorers() {
    // Slots are asked in order and the first demand ends the search, so lower slots come first.
    for (int slot = 0; slot < BasketballTeam::STARTERS_COUNT; ++slot) {
        if (DemandsTheBall(*OffensePlayers().at(slot))) {
            currentBallOwnerIndex = slot;
            return;
        }
    }
}

int BasketballGame::AttemptsAt(int slot) {
    return StatsAt(currentTurn, slot).GetFieldGoalsAttempts();
}

}  // namespace torvek
