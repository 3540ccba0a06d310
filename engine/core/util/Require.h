#pragma once

#include <string_view>

namespace torvek {

// Throws a std::runtime_error that says "Missing <what>".
[[noreturn]] void ThrowMissing(std::string_view what);

// What a pointer, smart pointer or optional holds, for code that cannot go on without it:
//     Season& season = Require(currentSeason, "season");
// The reference owns nothing: keep the pointer in a variable if it may be the object's only owner.
template <class Pointer>
auto& Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) [[unlikely]] {
        ThrowMissing(what);
    }
    return *pointer;
}

}  // namespace torvek
