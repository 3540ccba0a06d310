#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

class BattlePassProgression;

// One reward of a track, and the experience that it needs.
struct BattlePassStep {
    enum class RewardType { TrainingPoints = 0, SagaItem = 1, Elite = 2 };

    // Claimable with more experience than its threshold, once every earlier step of its track is claimed.
    bool IsClaimable(bool isLocked, int lastClaimedReward, int currentXp) const;
    bool IsClaimed(int lastClaimedReward) const { return lastClaimedReward >= Id; }

    void Fields(serial::Visitor& field);

    int Id = 0;  // its place in the track, from 0
    int XpNeeded = 0;
    RewardType Type = RewardType::TrainingPoints;
    int TrainingPoints = 0;
    std::string SagaItemId;
    int SagaItemQuantity = 1;
};

// One of the two reward tracks of the weekly pass.
struct BattlePass {
    static constexpr char FREE_PATH[] = "Data/Scriptables/MP/BattlePass/Free";
    static constexpr char PREMIUM_PATH[] = "Data/Scriptables/MP/BattlePass/Premium";

    // Read on first use.
    static const BattlePass& Free();
    static const BattlePass& Premium();

    // The steps whose threshold the experience has reached.
    int GetLevel(int currentXp) const;

    // Where the experience stands between the last threshold below it and the next one above; no upper once every
    // threshold is behind.
    struct Progress {
        int lower = 0;
        std::optional<int> upper;
    };
    Progress GetProgress(int currentXp) const;

    int LastClaimedOf(const BattlePassProgression& progression) const;

    void Fields(serial::Visitor& field);

    bool IsPremium = false;
    std::vector<BattlePassStep> ListSteps;
};

}  // namespace torvek
