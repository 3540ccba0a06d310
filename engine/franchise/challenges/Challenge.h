/*
 * Declares the saved state of one challenge, which ChallengesEngine fills from a template,
 * advances through its progress methods and removes once it expires or is paid.
 */
#pragma once

#include <string>

#include "engine/franchise/challenges/ChallengeModel.h"
#include "platform/serial/Record.h"

namespace torvek {

// One live challenge of a career.
class Challenge : public serial::Record {
public:
    enum class ChallengeState { IN_PROGRESS, WAITING, COMPLETED };  // WAITING: for the coach to claim the reward
    enum class ChallengeReward { TRAINING_POINTS };

    // Strict comparison: a challenge still counts at the very moment of EndChallengeTs.
    bool IsExpired(double now) const { return EndChallengeTs < now; }
    // Goes through SetProgress, so added progress gets the same cap and the same move to WAITING.
    void AddProgress(float amount) { SetProgress(Progress + amount); }
    void SetProgress(float value);
    int GetProgressPercentage() const;

    SERIAL_RECORD();

    std::string Id;
    // Copied from the template; AccomplishStarterChallenge finds the live step by it.
    int StarterId = -1;
    std::string Title;
    std::string Description;
    ChallengeType Type = ChallengeType::SCORE_POINTS;
    ChallengeState State = ChallengeState::IN_PROGRESS;
    bool IsDaily = false;
    bool IsWeekly = false;
    bool IsStarter = false;
    float ValueToAchieve = 0;
    float Progress = 0;
    ChallengeReward Reward = ChallengeReward::TRAINING_POINTS;
    int RewardValue = 0;
    double EndChallengeTs = 0;
    int UnlockedChallengeId = -1;
};

SERIAL_ENUM(Challenge::ChallengeState, "TorvekEngine20.Models.Challenge+ChallengeState");
SERIAL_ENUM(Challenge::ChallengeReward, "TorvekEngine20.Models.Challenge+ChallengeReward");

}  // namespace torvek
