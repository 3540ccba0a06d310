#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace torvek {

// A value for a placeholder, with its type erased so that the formatter need not be a template. It borrows its text,
// so it is for parameters only.
struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(char letter) : value(letter) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(const void*) = delete;  // would otherwise pass for a bool
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<std::int64_t, double, float, char, std::string_view> value;
};

}  // namespace torvek
