/*
 * Registers the football record type and saves just the fields of the shared season history.
 */
#include "engine/football/history/FootballHistory.h"

namespace torvek {

const serial::RecordType FootballHistory::RECORD_TYPE =
    serial::RecordType::Of<FootballHistory>("TorvekEngine20.Models.FootballHistory");

void FootballHistory::Fields(serial::Visitor& field) {
    SportsSeasonHistory::Fields(field);
}

}  // namespace torvek
