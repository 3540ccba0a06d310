#pragma once

#include "online/battle_pass/BattlePass.h"
#include "ui/kit/QuorvelComponent.h"

namespace torvek {

// One step of a track: its reward, its threshold, and whether it is claimed, claimable or still locked.
class BattlePassCell : public Cell {
    Q_OBJECT

public:
    static constexpr char TRAINING_POINTS_ICON[] = "gfx/battle_pass/training";
    static constexpr char ELITE_ICON[] = "gfx/battle_pass/elite";
    static constexpr double FADED = 0.5;

    VIEW(Group, Background);  // its colour tells the track
    VIEW(Picture, RewardIcon);
    VIEW(Label, RewardLabel);
    VIEW(Label, RewardDetail);
    VIEW(Label, Threshold);
    VIEW(Group, LockIcon);
    VIEW(Group, UnlockedIcon);
    VIEW(Group, ClaimButton);
    VIEW(Group, ClaimParticles);

    void SetStep(const BattlePass& pass, const BattlePassStep& step);
    void UpdateStatus(bool isLocked, int lastClaimedReward, int currentXp);

    BattlePassStep currentStep;
};

}  // namespace torvek
