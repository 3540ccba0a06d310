/*
 * Passes nicknames and their categories to the serial visitor, each category with its own
 * nicknames nested in it.
 */
#include "engine/core/narrative/PersonaNickname.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void PersonaNickname::Fields(serial::Visitor& field) {
    field("name", name);
    field("text", text);
}

void PersonaNicknameCategory::Fields(serial::Visitor& field) {
    field("id", id);
    field("text", text);
    field("listNicknames", listNicknames);
}

}  // namespace torvek
