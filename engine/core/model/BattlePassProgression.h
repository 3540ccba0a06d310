#pragma once

#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// How far the user has claimed the two reward tracks of the week's battle pass.
class BattlePassProgression : public serial::Record {
public:
    static constexpr int NONE = -1;

    // Another week starts both tracks over.
    void CheckCurrentWeek(int weekFromServer);
    void OnRewardClaimed(int id, bool isPremium);
    void AddSeasonTitle(int week) { ListSeasonTitles.push_back(week); }

    SERIAL_RECORD();

    int CurrentWeek = NONE;
    int LastClaimedFreeRewardLevel = NONE;
    int LastClaimedPremiumRewardLevel = NONE;
    std::vector<int> ListSeasonTitles;  // the weeks in which an elite title was claimed
};

}  // namespace torvek
