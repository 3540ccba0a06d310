#include <algorithm>
#include <vector>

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

// What must not reach a screen, a file or the log from outside, by Unicode's own properties: controls (C0, DEL, C1),
// format characters (the marks that turn the direction of what follows them and can make a name read as another one,
// the invisible spaces and joiners, the tags), line and paragraph separators, the letters that draw nothing (the
// Hangul fillers of "blank" names), and the noncharacters. The joiner of an emoji sequence is kept by the caller.
bool IsHidden(utf8proc_int32_t value) {
    switch (utf8proc_category(value)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return true;
        case UTF8PROC_CATEGORY_LO: return utf8proc_get_property(value)->ignorable;
        default: break;
    }
    constexpr utf8proc_int32_t TAGS_FIRST = 0xE0000;
    constexpr utf8proc_int32_t TAGS_LAST = 0xE007F;
    constexpr utf8proc_int32_t NONCHARACTERS_FIRST = 0xFDD0;
    constexpr utf8proc_int32_t NONCHARACTERS_LAST = 0xFDEF;
    const bool isLastTwoOfAPlane = (value & 0xFFFE) == 0xFFFE;
    return (value >= TAGS_FIRST && value <= TAGS_LAST) ||
           (value >= NONCHARACTERS_FIRST && value <= NONCHARACTERS_LAST) || isLastTwoOfAPlane;
}

bool IsPictographic(utf8proc_int32_t value) {
    const int boundary = utf8proc_get_property(value)->boundclass;
    return boundary == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC || boundary == UTF8PROC_BOUNDCLASS_E_ZWG;
}

bool IsExtend(utf8proc_int32_t value) {
    const int boundary = utf8proc_get_property(value)->boundclass;
    return boundary == UTF8PROC_BOUNDCLASS_EXTEND || boundary == UTF8PROC_BOUNDCLASS_E_MODIFIER;
}

// The valid code points of a text that it keeps, in order.
std::vector<CodePoint> Kept(std::string_view text, std::size_t enough) {
    constexpr utf8proc_int32_t ZERO_WIDTH_JOINER = 0x200D;
    std::vector<CodePoint> kept;
    bool isAfterPictograph = false;  // an emoji, and any marks that dress it, stand last
    while (!text.empty() && kept.size() < enough) {
        const CodePoint point = TakeFirst(text);
        if (point.value < 0) continue;
        if (point.value == ZERO_WIDTH_JOINER) {
            std::string_view rest = text;
            const bool joinsEmoji = isAfterPictograph && !rest.empty() && IsPictographic(TakeFirst(rest).value);
            isAfterPictograph = false;
            if (joinsEmoji) kept.push_back(point);
            continue;
        }
        if (IsHidden(point.value)) continue;
        isAfterPictograph = IsPictographic(point.value) || (isAfterPictograph && IsExtend(point.value));
        kept.push_back(point);
    }
    return kept;
}

}  // namespace

std::string Displayable(std::string_view text, int mostCodePoints) {
    if (mostCodePoints <= 0) return {};
    const auto most = static_cast<std::size_t>(mostCodePoints);
    // One more than the bound tells whether the last cluster that fits goes on past it.
    const std::vector<CodePoint> kept = Kept(text, most + 1);
    std::size_t end = 0;  // the code points of the whole clusters within the bound
    utf8proc_int32_t state = 0;
    for (std::size_t i = 1; i <= kept.size() && i <= most + 1; ++i) {
        const bool isBoundary =
            i == kept.size() || utf8proc_grapheme_break_stateful(kept[i - 1].value, kept[i].value, &state);
        if (isBoundary && i <= most) end = i;
    }
    std::string out;
    for (std::size_t i = 0; i < end; ++i) out += kept[i].bytes;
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
