#include <algorithm>

#include <utf8proc.h>

#include "engine/core/util/StringExtensions.h"

namespace torvek::StringExtensions {
namespace {

using CaseMapping = utf8proc_int32_t (*)(utf8proc_int32_t);

struct CodePoint {
    utf8proc_int32_t value;  // negative for a byte that is not valid UTF-8
    std::string_view bytes;
};

// Takes the first code point off a text that is not empty.
CodePoint TakeFirst(std::string_view& text) {
    utf8proc_int32_t value = -1;
    const auto size =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &value);
    const CodePoint first{value, text.substr(0, std::max<utf8proc_ssize_t>(size, 1))};
    text.remove_prefix(first.bytes.size());
    return first;
}

void AppendMapped(std::string& out, CodePoint point, CaseMapping mapping) {
    if (point.value < 0) {
        out += point.bytes;
        return;
    }
    utf8proc_uint8_t bytes[4];
    out.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(mapping(point.value), bytes));
}

std::string MapAll(std::string_view text, CaseMapping mapping) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) AppendMapped(out, TakeFirst(text), mapping);
    return out;
}

std::string MapFirst(std::string_view text, CaseMapping mapping) {
    std::string out;
    if (!text.empty()) AppendMapped(out, TakeFirst(text), mapping);
    out += text;
    return out;
}

bool IsWhiteSpace(CodePoint point) {
    constexpr utf8proc_int32_t NEXT_LINE = 0x85;
    if ((point.value >= '\t' && point.value <= '\r') || point.value == NEXT_LINE) return true;
    const utf8proc_category_t category = utf8proc_category(point.value);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

// What must not reach a screen, a file or the log from outside: the control characters (C0, DEL and C1) and the
// marks that turn the direction of what follows them, which can make a name read as another one.
bool IsHidden(utf8proc_int32_t value) {
    if (value < 0x20 || (value >= 0x7F && value <= 0x9F)) return true;
    constexpr utf8proc_int32_t ARABIC_LETTER_MARK = 0x061C;
    return value == ARABIC_LETTER_MARK || value == 0x200E || value == 0x200F || (value >= 0x202A && value <= 0x202E) ||
           (value >= 0x2066 && value <= 0x2069);
}

}  // namespace

std::string Displayable(std::string_view text, int mostCodePoints) {
    std::string out;
    out.reserve(std::min<std::size_t>(text.size(), static_cast<std::size_t>(std::max(mostCodePoints, 0)) * 4));
    for (int kept = 0; kept < mostCodePoints && !text.empty();) {
        const CodePoint point = TakeFirst(text);
        if (point.value < 0 || IsHidden(point.value)) continue;
        out += point.bytes;
        ++kept;
    }
    return out;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

std::string Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeFirst(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string ToUpper(std::string_view text) {
    return MapAll(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapAll(text, utf8proc_tolower);
}

std::string UcFirst(std::string_view text) {
    return MapFirst(text, utf8proc_toupper);
}

std::string LcFirst(std::string_view text) {
    return MapFirst(text, utf8proc_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToUpper(a) == ToUpper(b);
}

std::string Trim(std::string_view text) {
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const CodePoint point = TakeFirst(text);
        if (IsWhiteSpace(point)) continue;
        if (!begin) begin = point.bytes.data();
        end = text.data();
    }
    return begin ? std::string(begin, end) : std::string();
}

}  // namespace torvek::StringExtensions
