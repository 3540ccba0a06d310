/*
 * Gives an event its serialized type name and the keys of its fields, for the catalogue's entries
 * and the copies that stadiums book.
 */
#include "engine/franchise/stadium/StadiumEvent.h"

#include "platform/serial/Visitor.h"

namespace torvek {

const serial::RecordType StadiumEvent::RECORD_TYPE =
    serial::RecordType::Of<StadiumEvent>("TorvekEngine20.Models.StadiumEvent");

void StadiumEvent::Fields(serial::Visitor& field) {
    // Some keys begin with a small letter and some with a capital; they must match the data
    // exactly.
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("personaTexts", personaTexts);
    field("Help", Help);
    field("fieldHint", fieldHint);
    field("EventAttractionName", EventAttractionName);
    field("Price", Price);
    field("type", type);
    field("Bonus", Bonus);
}

}  // namespace torvek
