#include "online/models/MpTournament.h"

#include <algorithm>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType MpTournament::RECORD_TYPE =
    serial::RecordType::Of<MpTournament>("TorvekEngine20.Models.MpTournament");

MpTournamentFranchiseRanking MpTournament::GetRankingOf(int franchiseId) const {
    const auto found = std::ranges::find(franchisePoints, franchiseId, &MpTournamentFranchiseRanking::id);
    return found != franchisePoints.end() ? *found : MpTournamentFranchiseRanking();
}

void MpTournament::Fields(serial::Visitor& field) {
    MpApiResponse::Fields(field);
    field("title", title);
    field("modifiers", modifiers);
    field("isEnabled", isEnabled);
    field("lastFranchiseWinner", lastFranchiseWinner);
    field("franchisePoints", franchisePoints);
    field("endDate", endDate);
    field("week", week);
    field("BattlePassMessage", BattlePassMessage);
}

}  // namespace torvek
