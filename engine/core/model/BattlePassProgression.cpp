#include "engine/core/model/BattlePassProgression.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BattlePassProgression::RECORD_TYPE =
    serial::RecordType::Of<BattlePassProgression>("TorvekEngine20.Models.BattlePassProgression");

void BattlePassProgression::CheckCurrentWeek(int weekFromServer) {
    if (weekFromServer == CurrentWeek) return;
    CurrentWeek = weekFromServer;
    LastClaimedFreeRewardLevel = NONE;
    LastClaimedPremiumRewardLevel = NONE;
}

void BattlePassProgression::OnRewardClaimed(int id, bool isPremium) {
    (isPremium ? LastClaimedPremiumRewardLevel : LastClaimedFreeRewardLevel) = id;
}

void BattlePassProgression::Fields(serial::Visitor& field) {
    field("CurrentWeek", CurrentWeek);
    field("LastClaimedFreeRewardLevel", LastClaimedFreeRewardLevel);
    field("LastClaimedPremiumRewardLevel", LastClaimedPremiumRewardLevel);
    field("ListSeasonTitles", ListSeasonTitles);
}

}  // namespace torvek
