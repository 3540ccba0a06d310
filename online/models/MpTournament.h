#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/models/MpApiResponse.h"
#include "online/models/MpTournamentFranchiseRanking.h"

namespace torvek {

// The weekly tournament of the franchises. Its week is also the battle pass's.
class MpTournament : public MpApiResponse {
public:
    // All zeros for a franchise that is not listed.
    MpTournamentFranchiseRanking GetRankingOf(int franchiseId) const;

    // The week as a player reads it: the calendar week in which the tournament ends. `week` stays what the server
    // counts by, which the battle pass stores; a tournament without an end date shows that count.
    int GetShownWeek() const;

    SERIAL_RECORD();

    std::string title;
    std::string modifiers;
    bool isEnabled = false;
    int lastFranchiseWinner = -1;
    std::vector<MpTournamentFranchiseRanking> franchisePoints;  // in no fixed order
    std::int64_t endDate = 0;                                   // Unix milliseconds
    int week = 0;
    std::string BattlePassMessage;
};

// The week of the year of a moment in UTC, 1 to 53: weeks start on Monday, and the first one holds the year's first
// Thursday, so the last days of December may fall in week 1 and the first days of January in week 52 or 53.
int WeekOfTheYear(std::int64_t unixMillis);

}  // namespace torvek
