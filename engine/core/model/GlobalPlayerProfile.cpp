/*
 * Lists the two progress records for serialization, each held through a shared pointer that a new
 * profile fills with a fresh record.
 */
#include "engine/core/model/GlobalPlayerProfile.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType GlobalPlayerProfile::RECORD_TYPE =
    serial::RecordType::Of<GlobalPlayerProfile>("TorvekEngine20.Models.Game.GlobalPlayerProfile");

void GlobalPlayerProfile::Fields(serial::Visitor& field) {
    field("SagaProgression", SagaProgression);
    field("BattlePassProgression", BattlePassProgression);
}

}  // namespace torvek
