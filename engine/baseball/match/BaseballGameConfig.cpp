/*
 * Describes the saved form of a game's special rules: a record type with a fixed name, and one
 * function that shows each field to a visitor under its key.
 */
#include "engine/baseball/match/BaseballGameConfig.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType BaseballGameConfig::RECORD_TYPE =
    serial::RecordType::Of<BaseballGameConfig>("TorvekEngine20.Models.BaseballGameConfig");

void BaseballGameConfig::Fields(serial::Visitor& field) {
    field("userTeamId", userTeamId);
    field("isHardMode", isHardMode);
    field("isExtremeMode", isExtremeMode);
    field("isMpMode", isMpMode);
    field("isTowerMode", isTowerMode);
    field("isCatcherSlugfest", isCatcherSlugfest);
}

}  // namespace torvek
