/*
 * Builds a season record from its year, champion and playoff result, and hands the three values in
 * turn to a serialization visitor.
 */
#include "engine/core/model/SportsSeasonHistory.h"

#include <utility>

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType SportsSeasonHistory::RECORD_TYPE =
    serial::RecordType::Of<SportsSeasonHistory>("TorvekEngine20.Models.SportsSeasonHistory");

SportsSeasonHistory::SportsSeasonHistory(int year, std::string championId, bool didCoachMadePlayoffs)
    : Year(year), ChampionId(std::move(championId)), DidCoachMadePlayoffs(didCoachMadePlayoffs) {}

void SportsSeasonHistory::Fields(serial::Visitor& field) {
    // The key is spelled out as text, so renaming the member leaves it unchanged.
    field("Year", Year);
    field("ChampionId", ChampionId);
    field("DidCoachMadePlayoffs", DidCoachMadePlayoffs);
}

}  // namespace torvek
