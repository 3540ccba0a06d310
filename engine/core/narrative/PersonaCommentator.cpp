/*
 * Passes an author's number, name and bio to the serial visitor under fixed keys.
 */
#include "engine/core/narrative/PersonaCommentator.h"

#include "platform/serial/Visitor.h"

namespace torvek {

void PersonaCommentator::Fields(serial::Visitor& field) {
    field("id", id);
    field("name", name);
    field("bio", bio);
}

}  // namespace torvek
