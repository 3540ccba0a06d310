/*
 * Converts the game's markup to Qt's styled text or to plain text, and escapes typed values.
 */
#include "ui/kit/theme/Markup.h"

#include <QRegularExpression>

#include "engine/core/util/MarkupText.h"

namespace torvek::Markup {

std::string Escape(std::string_view typed) {
    return MarkupText::Escaped(typed).str();
}

QString ToStyledText(const QString& text) {
    static const QRegularExpression plainTag("&lt;(/?[bi]|br/?)&gt;");
    static const QRegularExpression colorTag("&lt;color=(#[0-9a-fA-F]{6})&gt;");
    static const QRegularExpression entity("&amp;(lt|gt|amp|quot);");
    // Everything is escaped first and only the known tags are turned back. Entities come after the
    // tags, so a tag that was already escaped shows as text instead of taking effect.
    return text.toHtmlEscaped()
        .replace(plainTag, "<\\1>")
        .replace(colorTag, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(entity, "&\\1;")
        .replace('\n', "<br/>");
}

std::string ToOneLine(std::string_view text) {
    static const QRegularExpression lineBreak("<br/?>");
    static const QRegularExpression style("</?[bi]>|</?color(=#[0-9a-fA-F]{6})?>");
    // Tags go before entities are decoded, so escaped ones survive as words. The ampersand is
    // decoded last, or a doubly escaped bracket would be decoded twice.
    return QString::fromUtf8(text)
        .replace(lineBreak, " ")
        .remove(style)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&")
        .simplified()
        .toStdString();
}

}  // namespace torvek::Markup
