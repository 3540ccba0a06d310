/*
 * Names the fields of the post templates for a serial::Visitor, with the shared ones visited ahead
 * of those that a derived template adds.
 */
#include "engine/narrative/feed/PersonaSample.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void PersonaSample::Fields(serial::Visitor& field) {
    field("id", id);
    field("type", type);
    field("message", message);
}

void PersonaInterviewSample::Fields(serial::Visitor& field) {
    // Fields is not virtual, and this version hides the base one. Without this call id, type and
    // message would be left out.
    PersonaSample::Fields(field);
    field("fromWinner", fromWinner);
    field("fromLoser", fromLoser);
    field("fromTeammate", fromTeammate);
    field("condition", condition);
    field("condition2", condition2);
}

void PersonaKelvarSample::Fields(serial::Visitor& field) {
    PersonaSample::Fields(field);
    field("condition", condition);
    field("condition2", condition2);
}

void PersonaMoundVisitMessage::Fields(serial::Visitor& field) {
    field("message", message);
    field("energyLevel", energyLevel);
    field("moraleLevel", moraleLevel);
}

}  // namespace torvek
