/*
 * Passes the live commentary lines, and the list that holds them, to a serial::Visitor under fixed
 * keys.
 */
#include "engine/narrative/feed/PersonaCourtSamples.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void PersonaCourtSample::Fields(serial::Visitor& field) {
    field("Id", Id);
    field("Text", Text);
    field("SampleTrigger", SampleTrigger);
}

void PersonaCourtSamples::Fields(serial::Visitor& field) {
    field("ListSamples", ListSamples);
}

}  // namespace torvek
