/*
 * Fills placeholders in a text and turns single values into text and back. FormatAll scans for
 * braces, ReadPlaceholder takes apart what stands between them, and AppendAligned writes the value
 * and pads it. ToText shares AppendValue with that path but has no width, while toInt shares
 * ReadNumber with the placeholder parser.
 */
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/util/NumberFormat.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::StringExtensions {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

struct Placeholder {
    std::size_t index = 0;
    std::int16_t width = 0;  // padded on the left, or on the right when negative
    std::string_view pattern;
};

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw std::invalid_argument("Bad placeholder in \"" + std::string(text) + '"');
}

// Skips blanks on both sides itself, since from_chars stops at them. An empty text, a number too
// large for the type, or anything else left over, as in "12x", gives false.
template <class Integer>
bool ReadNumber(std::string_view text, Integer& number) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && text.find_first_not_of(' ', end - text.data()) == NOT_FOUND;
}

// Reads what stands between the braces.
bool ReadPlaceholder(std::string_view inside, Placeholder& placeholder) {
    // The pattern is split off first because it may hold commas of its own. "1,-8:0.0" gives the
    // pattern "0.0", then index 1 and width -8.
    if (const std::size_t colon = inside.find(':'); colon != NOT_FOUND) {
        placeholder.pattern = inside.substr(colon + 1);
        inside = inside.substr(0, colon);
    }
    const std::size_t comma = inside.find(',');
    return ReadNumber(inside.substr(0, comma), placeholder.index) &&
           (comma == NOT_FOUND || ReadNumber(inside.substr(comma + 1), placeholder.width));
}

void AppendValue(std::string& out, const FormatArgument& argument, std::string_view pattern) {
    std::visit(
        [&]<class Value>(Value value) {
            // Must be decided at compile time per type: appending a number to the string directly
            // would add it as a character. Characters and texts ignore the pattern.
            if constexpr (std::same_as<Value, char> || std::same_as<Value, std::string_view>) {
                out += value;
            } else {
                NumberFormat::Append(out, value, pattern);
            }
        },
        argument.value);
}

void AppendAligned(std::string& out, const FormatArgument& argument, const Placeholder& placeholder) {
    const std::size_t start = out.size();
    AppendValue(out, argument, placeholder.pattern);
    if (placeholder.width == 0) return;

    // Counts code points, not bytes, so accented letters line up. With width 5, "42" gets three
    // blanks in front, and with -5 three behind. A longer value is never cut.
    const int padding = std::abs(placeholder.width) - Length(std::string_view(out).substr(start));
    if (padding > 0) out.insert(placeholder.width > 0 ? start : out.size(), padding, ' ');
}

}  // namespace

std::string FormatAll(std::string_view text, std::span<const FormatArgument> values) {
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;  // the text before this is dealt with
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char brace = text[at];
        if (brace != '{' && brace != '}') continue;
        out += text.substr(copied, at - copied);

        if (text.substr(at + 1).starts_with(brace)) {
            out += brace;
            ++at;
        } else {
            const std::size_t close = text.find('}', at);
            Placeholder placeholder;
            // The order of the tests matters: for a lone '}' the search finds that same brace, and
            // the length passed to substr would wrap below zero.
            const bool isSound = brace == '{' && close != NOT_FOUND &&
                                 ReadPlaceholder(text.substr(at + 1, close - at - 1), placeholder) &&
                                 placeholder.index < values.size();
            if (!isSound) ThrowMalformed(text);
            AppendAligned(out, values[placeholder.index], placeholder);
            at = close;
        }
        // Both branches leave `at` on the last character they used up, so plain text resumes right
        // after it.
        copied = at + 1;
    }
    out += text.substr(copied);
    return out;
}

std::string ToText(const FormatArgument& value, std::string_view pattern) {
    std::string out;
    AppendValue(out, value, pattern);
    return out;
}

int toInt(std::string_view text) {
    if (text.empty()) return 0;

    std::string digits = Trim(text);
    // from_chars takes no plus sign, so one is removed here. "+-5" keeps its plus and is refused;
    // "+ 5" is caught by the blank test below, as ReadNumber would skip that blank.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    int number = 0;
    if (digits.starts_with(' ') || !ReadNumber(digits, number)) {
        throw std::invalid_argument("Not a whole number: \"" + std::string(text) + '"');
    }
    return number;
}

}  // namespace torvek::StringExtensions
