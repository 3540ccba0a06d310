#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/util/FormatArgument.h"

namespace torvek {

// A piece of text in the little markup of the game's texts: <b>, <i>, <br/>, <color=#RRGGBB>, line breaks and the
// entities &lt; &gt; &amp; &quot;. Whatever somebody typed, such as a club's or a player's name, goes in escaped, so
// that it shows as it was typed and never opens a tag of its own. No tag has attributes in quotes, so quotes stay.
class MarkupText {
public:
    MarkupText() = default;

    // Markup that the game writes itself.
    explicit MarkupText(std::string markup) : markup(std::move(markup)) {}

    // A plain text, such as a name, escaped.
    static MarkupText Escaped(std::string_view plain);

    // Fills "{0}", "{1}"… of a pattern written in markup, as StringExtensions::format does, escaping every text among
    // the values; a value that is markup already goes in as it is.
    template <class... Values>
    static MarkupText Format(std::string_view pattern, const Values&... values) {
        return FormatAll(pattern, {FormatArgument(AsMarkup(values))...});
    }

    const std::string& str() const& { return markup; }
    std::string str() && { return std::move(markup); }
    bool empty() const { return markup.empty(); }

    MarkupText& operator+=(const MarkupText& more) {
        markup += more.markup;
        return *this;
    }
    friend MarkupText operator+(MarkupText left, const MarkupText& right) { return left += right; }
    friend bool operator==(const MarkupText&, const MarkupText&) = default;

private:
    static MarkupText FormatAll(std::string_view pattern, std::initializer_list<FormatArgument> values);

    static std::string AsMarkup(std::string_view plain) { return Escaped(plain).markup; }
    static std::string AsMarkup(const std::string& plain) { return Escaped(plain).markup; }
    static std::string AsMarkup(const char* plain) { return Escaped(plain ? plain : "").markup; }
    static const std::string& AsMarkup(const MarkupText& text) { return text.markup; }
    template <class Number>
    static Number AsMarkup(Number number) {
        return number;
    }

    std::string markup;
};

}  // namespace torvek
