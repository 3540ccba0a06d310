/*
 * Builds markup from plain text by replacing the three characters that could open a tag or an
 * entity, and fills patterns whose texts the Format template has already escaped.
 */
#include "engine/core/util/MarkupText.h"

#include "engine/core/util/StringExtensions.h"

namespace torvek {

MarkupText MarkupText::Escaped(std::string_view plain) {
    std::string markup;
    // A lower bound, since an escaped character grows to four or five.
    markup.reserve(plain.size());
    for (const char c : plain) {
        switch (c) {
            case '<': markup += "&lt;"; break;
            case '>': markup += "&gt;"; break;
            case '&': markup += "&amp;"; break;
            default: markup += c;
        }
    }
    return MarkupText(std::move(markup));
}

MarkupText MarkupText::FormatAll(std::string_view pattern, std::initializer_list<FormatArgument> values) {
    return MarkupText(StringExtensions::FormatAll(pattern, values));
}

}  // namespace torvek
