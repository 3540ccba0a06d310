#pragma once

#include <string>
#include <string_view>

namespace torvek {

// What of a text from outside passes as it is into a message or the log.
enum class Kept {
    Ascii,  // printable ASCII alone: a damaged file's bytes, which may be no text at all
    Text,   // all but the control characters (C0, DEL and, written in UTF-8, C1): a name that a file or a peer gave
    Lines,  // the same, and line breaks and tabs: the log's own lines, which may quote such a name
};

// Bytes from outside made fit for a message: each byte (or C1 character) that is not kept is written as "\xNN", so
// that no control sequence reaches a terminal or the log, and no NUL cuts the message short. A text that is
// printable already stays as it is. Every escape of control bytes in the program is this one.
std::string Printable(std::string_view bytes, Kept kept = Kept::Ascii);

}  // namespace torvek
