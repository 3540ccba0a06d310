/*
 * Names the fields of a scorebook line for serialization; result holds one of the class's integer
 * codes.
 */
#include "engine/baseball/match/GameHit.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType GameHit::RECORD_TYPE = serial::RecordType::Of<GameHit>("TorvekEngine20.Models.GameHit");

void GameHit::Fields(serial::Visitor& field) {
    field("hitterId", hitterId);
    field("result", result);
    field("errorName", errorName);
}

}  // namespace torvek
