/*
 * Lists a remembered choice for serialization: the event, the option taken and the texts that
 * filled its tokens.
 */
#include "engine/core/model/RandomEventSavedData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType RandomEventSavedData::RECORD_TYPE =
    serial::RecordType::Of<RandomEventSavedData>("TorvekEngine20.Models.RandomEventSavedData");

void RandomEventSavedData::Fields(serial::Visitor& field) {
    field("EventId", EventId);
    field("ChoiceId", ChoiceId);
    field("Tokens", Tokens);
}

}  // namespace torvek
