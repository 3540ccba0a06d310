#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/util/FormatArgument.h"
#include "engine/core/util/MarkupText.h"

// Texts are UTF-8, and nothing here depends on the locale.
namespace torvek::StringExtensions {

// `format` for a number of values known only at run time.
std::string FormatAll(std::string_view text, std::span<const FormatArgument> values);

// Fills the placeholders "{index}", "{index,width}" and "{index:pattern}"; "{{" and "}}" stand for braces.
// NumberFormat.h has the patterns. A malformed placeholder, or one without a value, throws std::invalid_argument.
template <class... Values>
std::string format(std::string_view text, const Values&... values) {
    const std::initializer_list<FormatArgument> arguments = {FormatArgument(values)...};
    return FormatAll(text, arguments);
}

// One value, as "{0}" or "{0:pattern}" would show it.
std::string ToText(const FormatArgument& value, std::string_view pattern = {});

// 0 for an empty text; throws std::invalid_argument unless it is a decimal int. Blanks around it are allowed.
int toInt(std::string_view text);

inline bool isNotEmpty(std::string_view text) {
    return !text.empty();
}

// In bold; a plain text is escaped first.
MarkupText bold(std::string_view plain);
MarkupText bold(const MarkupText& text);

// Turns every "<br/>" into a line break.
std::string FromHtml(std::string_view text);

// `index` and `length` count bytes, as `find` does. An index past the end throws; a length past the end is cut.
[[nodiscard]] std::string ReplaceRange(std::string_view text, std::size_t index, std::size_t length,
                                       std::string_view replacement);
[[nodiscard]] std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement);

// What was put in is not searched again, and an empty search matches nothing.
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement);

std::string Join(std::string_view separator, const std::vector<std::string>& parts);

// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

// The rest works on code points. A byte that is not valid UTF-8 counts as one and is left as it is.

int Length(std::string_view text);

// The first `count` code points, or as many as there are.
std::string Prefix(std::string_view text, int count);

[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string UcFirst(std::string_view text);
[[nodiscard]] std::string LcFirst(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A text from outside made fit to show, keep or log: without bytes that are not UTF-8, controls, format characters
// (direction marks, invisible spaces, tags; the joiner of an emoji sequence stays), line and paragraph separators, the
// blank fillers and the noncharacters; then cut to its first `mostCodePoints` code points, where a character as the
// reader sees it ends, so that no flag, emoji or accented letter is split.
[[nodiscard]] std::string Displayable(std::string_view text, int mostCodePoints);

// Without the white space at either end.
[[nodiscard]] std::string Trim(std::string_view text);

}  // namespace torvek::StringExtensions
