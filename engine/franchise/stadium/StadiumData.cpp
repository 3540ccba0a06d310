/*
 * Names the fields of the stadium catalogue for whichever serial visitor is passed in, so that a
 * single list of keys serves them all.
 */
#include "engine/franchise/stadium/StadiumData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void StadiumShop::Fields(serial::Visitor& field) {
    // The quoted names are the keys of the data: a member may be renamed, but its string has to
    // stay as the data has it.
    field("Id", Id);
    field("Name", Name);
    field("Description", Description);
    field("PersonaText", PersonaText);
    field("Price", Price);
    field("Type", Type);
    field("Level", Level);
    field("SizeRequired", SizeRequired);
    field("Bonus", Bonus);
    field("BonusType", BonusType);
    field("ImageUrl", ImageUrl);
}

void StadiumData::Fields(serial::Visitor& field) {
    field("ListGenerators", ListGenerators);
    field("MonumentGenerator", MonumentGenerator);
    field("ListShops", ListShops);
    field("ListEvents", ListEvents);
}

}  // namespace torvek
