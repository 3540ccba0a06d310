#pragma once

#include <string>

namespace torvek {

// "1.2.3", as the build names it.
std::string AppVersion();

}  // namespace torvek
