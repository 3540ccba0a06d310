/*
 * Hands the story's texts to a visitor, member by member, each under a quoted key. The keys and
 * not the C++ names are what the visitor gets, so a member can be renamed without touching the
 * format.
 */
#include "engine/narrative/story/NeverendingData.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void NeverendingPlotMessage::Fields(serial::Visitor& field) {
    field("id", id);
    field("message", message);
    field("subject", subject);
    field("sender", sender);
    field("chapter", chapter);
    field("day", day);
    field("offersReward", offersReward);
    field("repeat", repeat);
}

void NeverendingTauntMessage::Fields(serial::Visitor& field) {
    field("id", id);
    field("message", message);
    field("subject", subject);
    field("sender", sender);
    field("level", level);
    field("reputation", reputation);
}

// The messages here are plot messages too, so a field added to NeverendingPlotMessage::Fields
// counts for them as well.
void NeverendingNpc::Fields(serial::Visitor& field) {
    field("id", id);
    field("name", name);
    field("listMessages", listMessages);
}

void Sponsor::Fields(serial::Visitor& field) {
    field("name", name);
    field("description", description);
    field("ceo", ceo);
}

void NeverendingData::Fields(serial::Visitor& field) {
    field("listHiddenPlotMessages", listHiddenPlotMessages);
    field("listRivalMessages", listRivalMessages);
    // The fired messages come before the taunts here, unlike in the struct.
    field("listVoskarArrivalMessages", listVoskarArrivalMessages);
    field("listVoskarFirstYearMessages", listVoskarFirstYearMessages);
    field("listVoskarFiredMessages", listVoskarFiredMessages);
    field("listVoskarTauntMessages", listVoskarTauntMessages);
    field("listSponsors", listSponsors);
    field("listNpcs", listNpcs);
}

}  // namespace torvek
