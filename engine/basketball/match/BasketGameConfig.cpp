/*
 * Ties the rule switches of a game to the names that they bear in a saved record.
 */
#include "engine/basketball/match/BasketGameConfig.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BasketGameConfig::RECORD_TYPE =
    serial::RecordType::Of<BasketGameConfig>("TorvekEngine20.Models.BasketGameConfig");

// The quoted names belong to the saved form. A member may be renamed freely, but a changed string
// no longer matches records written with the old one.
void BasketGameConfig::Fields(serial::Visitor& field) {
    field("IsHardMode", IsHardMode);
    field("IsExtremeMode", IsExtremeMode);
    field("IsStreetGame", IsStreetGame);
    field("AreThreePointersAllowed", AreThreePointersAllowed);
    field("IsSuperBlockEnabled", IsSuperBlockEnabled);
    field("IsSuperStealEnabled", IsSuperStealEnabled);
    field("IsDunkBonusEnabled", IsDunkBonusEnabled);
    field("IsFourPointsBonusEnabled", IsFourPointsBonusEnabled);
    field("IsRookieFriday", IsRookieFriday);
}

}  // namespace torvek
