#pragma once

#include <string>

namespace torvek {

// The calls that led here, innermost first, on one line: "torvek+0x1a2b torvek+0x3c4d". addr2line names them.
std::string CurrentStackTrace();

}  // namespace torvek
