/*
 * Turns the events of a play into season counters and points for the current game. The points
 * gather in lastGameScore until ResetLastGamescore moves them into the season's score. Career
 * counters are not touched, so a good game does not change a player's ability.
 */
#include <utility>

#include "engine/football/roster/FootballPlayer.h"

namespace torvek {
namespace {

constexpr int YARDS_THROWN_PER_POINT = 3;
constexpr int YARDS_CAUGHT_PER_POINT = 2;
constexpr int TOUCHDOWN_SCORE = 25;
constexpr int SACKED_QUARTERBACK_SCORE = -25;
constexpr int SACK_SCORE = 10;
constexpr int INTERCEPTED_QUARTERBACK_SCORE = -50;
constexpr int INTERCEPTION_SCORE = 25;

}  // namespace

void FootballPlayer::onPassSuccessful(int yards) {
    ++seasonPassingMade;
    seasonPassingTotalYards += yards;
    // Integer division drops the remainder pass by pass: three passes of 8 yards earn 2 points
    // each, 6 in all, while one of 24 earns 8.
    lastGameScore += yards / YARDS_THROWN_PER_POINT;
}

void FootballPlayer::onReception(bool success, int yards) {
    ++seasonReceivingTargets;
    if (success) {
        ++seasonReceivingReceptions;
        seasonReceivingYards += yards;
    }
    // A miss costs as much as the same catch would have earned: 15 yards give 7 points or take 7
    // away, as the division rounds toward zero both ways.
    lastGameScore += (success ? yards : -yards) / YARDS_CAUGHT_PER_POINT;
}

void FootballPlayer::onPassForTouchdown() {
    ++seasonPassingTouchdown;
    lastGameScore += TOUCHDOWN_SCORE;
}

void FootballPlayer::onPassReceivedForTouchdown() {
    ++seasonReceivedTouchdown;
    lastGameScore += TOUCHDOWN_SCORE;
}

void FootballPlayer::onRushTouchdown() {
    ++seasonRushedTouchdown;
    lastGameScore += TOUCHDOWN_SCORE;
}

void FootballPlayer::onSack() {
    ++seasonPassingSacks;
    lastGameScore += IsQuarterback() ? SACKED_QUARTERBACK_SCORE : SACK_SCORE;
}

void FootballPlayer::onPassInterception() {
    // The choice yields the counter itself, so the increment lands on one of the two members.
    ++(IsQuarterback() ? seasonPassingInterceptions : seasonDefenseInterceptions);
    lastGameScore += IsQuarterback() ? INTERCEPTED_QUARTERBACK_SCORE : INTERCEPTION_SCORE;
}

void FootballPlayer::ResetLastGamescore() {
    // Empties the game's score as it adds it, so a second call in a row adds nothing.
    seasonGameScore += std::exchange(lastGameScore, 0);
}

}  // namespace torvek
