#pragma once

#include <string>
#include <string_view>

namespace torvek::test {

// The save with the member of the class (its full name) declared as another primitive of the same size, whose values
// a field of the first type cannot take: Int32 as Single, Int64 as Double, Boolean as Byte. The stream stays well
// formed and its values stay where they were, as when a tool has spoiled a file. Throws when there is no such member.
std::string Mistype(std::string bytes, std::string_view className, std::string_view member);

}  // namespace torvek::test
