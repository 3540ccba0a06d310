#pragma once

#include <string>
#include <string_view>

namespace torvek {

// Bytes from outside, such as a damaged file, made fit for a message: anything but printable ASCII is written as
// "\xNN", so that no control sequence reaches a terminal or the log. A text that is printable already stays as it is.
std::string Printable(std::string_view bytes);

}  // namespace torvek
