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

}  // namespace torvek
