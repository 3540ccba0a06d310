/*
 * Maps one franchise's standing to its serialized keys; MpTournament holds a list of these and
 * looks them up by id.
 */
#include "online/models/MpTournamentFranchiseRanking.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType MpTournamentFranchiseRanking::RECORD_TYPE =
    serial::RecordType::Of<MpTournamentFranchiseRanking>("TorvekEngine20.Models.MpTournamentFranchiseRanking");

void MpTournamentFranchiseRanking::Fields(serial::Visitor& field) {
    field("id", id);
    field("points", points);
    field("ranking", ranking);
    field("wins", wins);
}

}  // namespace torvek
