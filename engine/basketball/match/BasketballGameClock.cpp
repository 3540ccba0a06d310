// The game clock, and what runs on it: stamina, the breaks and the timeouts.

#include "engine/basketball/match/BasketballGame.h"

namespace torvek {
namespace {

constexpr int ENERGY_PER_STEP = 1;
constexpr int QUARTER_AFTER_HALF_TIME = 3;
constexpr double CRUNCH_TIME = 320;  // seconds into the last quarter

}  // namespace

void BasketballGame::AddSecondsPlayed(double seconds) {
    secondsPlayed += seconds;
    secondsSinceLastManualTimeout += seconds;

    for (const GameTurn side : BOTH_SIDES) {
        for (const auto& player : FloorOf(side)) player->UseGameEnergy(ENERGY_PER_STEP);
        RegenEnergyForBench(side);
    }

    // Exactly then, on purpose: when the clock jumps over it, the starters wait for the next foul.
    if (CurrentQuarter == LAST_QUARTER && secondsPlayed == CRUNCH_TIME) ReplaceTiredPlayers(false);

    if (IsBlacktopGame) {
        if (winnerScore() >= BLACKTOP_PTS) ClosingGame();
    } else if (secondsPlayed >= BasketGameConsts::QUARTER_DURATION) {
        EndQuarter();
    }
}

void BasketballGame::RegenEnergyForBench(GameTurn side) {
    IndexOf(side).RestBench(ENERGY_PER_STEP);
}

// The side that has the ball keeps it.
void BasketballGame::EndQuarter() {
    currentBallOwnerIndex = 0;
    secondsPlayed = 0;
    ++CurrentQuarter;

    if (CurrentQuarter == QUARTER_AFTER_HALF_TIME) {
        for (const GameTurn side : BOTH_SIDES) {
            for (const auto& player : FloorOf(side)) player->ResetHalfGameEnergy();
        }
    }

    if (CurrentQuarter <= LAST_QUARTER) {
        ReplaceTiredPlayers(false);
    } else if (HomeTeamScore == VisitorTeamScore) {
        CurrentQuarter = OVERTIME;
    } else {
        ClosingGame();
    }
}

bool BasketballGame::IsCrunchTime() const {
    return CurrentQuarter == LAST_QUARTER && secondsPlayed >= CRUNCH_TIME;
}

void BasketballGame::AskForTimeout() {
    isInTimeout = true;
    --remainingHomeTimeouts;
}

void BasketballGame::OnTimeoutDone() {
    isInTimeout = false;
    secondsSinceLastManualTimeout = 0;
}

}  // namespace torvek
