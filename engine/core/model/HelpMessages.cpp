/*
 * Names the fields of the help asset, from the list down to each message's title, id and text.
 */
#include "engine/core/model/HelpMessages.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void HelpMessage::Fields(serial::Visitor& field) {
    field("Title", Title);
    field("Id", Id);
    field("Text", Text);
}

void HelpMessages::Fields(serial::Visitor& field) {
    field("ListMessages", ListMessages);
}

}  // namespace torvek
