/*
 * Defines the archived season's record type and serializes it with the base class's fields alone.
 */
#include "engine/basketball/season/BasketHistory.h"

namespace torvek {

const serial::RecordType BasketHistory::RECORD_TYPE =
    serial::RecordType::Of<BasketHistory>("TorvekEngine20.Models.BasketHistory");

void BasketHistory::Fields(serial::Visitor& field) {
    SportsSeasonHistory::Fields(field);
}

}  // namespace torvek
