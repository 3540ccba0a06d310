#pragma once

#include <algorithm>

#include "platform/serial/Record.h"

namespace torvek {

// One player's box score in one game, with the two bonuses that carry his form from one action to the next.
class BasketGameStats final : public serial::Record {
public:
    static constexpr int SHOT_BONUS_AFTER_STEAL = 10;

    void IncreaseTwoPointsFGAttempts() { ++twoPointsFGAttempts; }
    void increaseTwoPointsFGMade() { ++twoPointsFGMade; }
    void IncreaseThreePointsFGAttempts() { ++threePointsFGAttempts; }
    void IncreaseThreePointsFGMade() { ++threePointsFGMade; }
    void IncreaseOffensiveRebounds() { ++offensiveRebounds; }
    void IncreaseDefensiveRebounds() { ++defensiveRebounds; }
    void IncreaseTurnovers() { ++turnovers; }
    void IncreaseFouls() { ++fouls; }
    void IncreaseFreeThrowsAttempts() { ++freeThrowsAttempts; }
    void IncreaseFreeThrowsMade() { ++freeThrowsMade; }
    void IncreaseBlocks() { ++blocks; }
    void IncreaseGameSuccess() { ++GameSuccess; }
    void IncreaseSteals() {
        ++steals;
        ShotBonus += SHOT_BONUS_AFTER_STEAL;
    }
    void IncreaseAssists() {
        ++assists;
        ++ShotAssistBonus;
    }
    void OnShotAssistFailed() { ShotAssistBonus = std::max(0, ShotAssistBonus - 1); }

    // Without the extra points of the dunk and four-point bonuses, which go to the team alone.
    int PointsMade() const;
    int ReboundsMade() const { return offensiveRebounds + defensiveRebounds; }
    int GetFieldGoals() const { return twoPointsFGMade + threePointsFGMade; }
    int GetFieldGoalsAttempts() const { return twoPointsFGAttempts + threePointsFGAttempts; }
    float GetFieldGoalPercentage() const;

    // Time on the floor is not recorded, so this goes by what he did. Fouls do not count.
    bool HasPlayed() const;

    SERIAL_RECORD();

    bool IsStarter = false;
    int twoPointsFGAttempts = 0;
    int twoPointsFGMade = 0;
    int threePointsFGAttempts = 0;
    int threePointsFGMade = 0;
    int offensiveRebounds = 0;
    int defensiveRebounds = 0;
    int steals = 0;
    int turnovers = 0;
    int fouls = 0;
    int freeThrowsAttempts = 0;
    int freeThrowsMade = 0;
    int assists = 0;
    int blocks = 0;
    int GameSuccess = 0;          // his running game score, which may be negative
    int ShotBonus = 0;            // percentage points on his next shot
    int ShotAssistBonus = 1;      // percentage points on a shot that he assists
    bool IsBlacktopMode = false;  // a street game counts ones and twos
};

}  // namespace torvek
