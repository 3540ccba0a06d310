#pragma once

#include <QString>
#include <string>
#include <string_view>

// The little markup that the game's texts use: <b>, <i>, <br/>, <color=#RRGGBB> and line breaks.
namespace torvek::Markup {

// For a value that a user or a peer typed, before it goes into a text with markup.
std::string Escape(std::string_view typed);

// For a label. Any other tag is shown as it stands, so no text can load a picture or make a link.
QString ToStyledText(const QString& text);

// For a preview in plain text: the words alone, as they read, without markup or line breaks.
std::string ToOneLine(std::string_view text);

}  // namespace torvek::Markup
