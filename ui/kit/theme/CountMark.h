#pragma once

#include <string>
#include <string_view>

namespace torvek {

// How many of a thing, as every screen writes it: "×1", "×3", or "MVP ×3" after its name. None is no mark at all: a
// screen that shows a row for it says so in words.
inline constexpr std::string_view COUNT_MARK = "×";

inline std::string CountMark(long long count) {
    if (count <= 0) return {};
    return std::string(COUNT_MARK) + std::to_string(count);
}

inline std::string CountMark(std::string_view name, long long count) {
    if (count <= 0) return {};
    return std::string(name) + " " + CountMark(count);
}

}  // namespace torvek
