/*
 * Names the draft scout's record type and lists its fields for a visitor.
 */
#include "franchise/scouting/DraftScout.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType DraftScout::RECORD_TYPE =
    serial::RecordType::Of<DraftScout>("TorvekEngine20.Models.DraftScout");

void DraftScout::Fields(serial::Visitor& field) {
    // Without this call Id, Level and the other shared fields would be left out.
    Scout::Fields(field);
    field("LeaderSkill", LeaderSkill);
    field("PitchingSkill", PitchingSkill);
    field("BattingSkill", BattingSkill);
    field("WantsToRetire", WantsToRetire);
    field("ListTitles", ListTitles);
}

}  // namespace torvek
