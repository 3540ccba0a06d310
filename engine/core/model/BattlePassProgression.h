#pragma once

#include <cstdint>
#include <vector>

#include "platform/serial/Record.h"

namespace torvek {

// How far the user has claimed the two reward tracks of the week's battle pass.
class BattlePassProgression : public serial::Record {
public:
    static constexpr int NONE = -1;

    // Another week starts both tracks over, but the week that the server names is taken at most once in a calendar
    // week of the device's clock (weeks turn on Monday 00:00 UTC, as torvek-server's do). A server that names a new
    // week at every fetch would otherwise reopen every claimed step each time; one that is honest turns its week once
    // a week, and the pass follows it at the first opening after both have turned.
    void CheckCurrentWeek(int weekFromServer);
    void OnRewardClaimed(int id, bool isPremium);
    void AddSeasonTitle(int week) { ListSeasonTitles.push_back(week); }

    SERIAL_RECORD();

    int CurrentWeek = NONE;
    int LastClaimedFreeRewardLevel = NONE;
    int LastClaimedPremiumRewardLevel = NONE;
    std::vector<int> ListSeasonTitles;  // the weeks in which an elite title was claimed
    // When CurrentWeek was taken, in Unix milliseconds; 0 in a profile saved before it was kept, which may take the
    // server's week once.
    std::int64_t CurrentWeekSince = 0;
};

// The calendar week of a moment, counted in whole weeks from Monday 1969-12-29 UTC.
std::int64_t CalendarWeekOf(std::int64_t unixMillis);

}  // namespace torvek
