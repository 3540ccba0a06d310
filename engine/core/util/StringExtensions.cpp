/*
 * Cuts, joins and replaces text by bytes, and wraps markup in bold tags. ReplaceAll and Split both
 * run on CutAt, which walks the text once from the left and hands over views into the caller's
 * text; each of them copies those views into strings it owns before it returns.
 */
#include "engine/core/util/StringExtensions.h"

namespace torvek::StringExtensions {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

// Hands over each stretch of the text that ends in a separator, and returns the stretch after the last one.
template <class OnPart>
std::string_view CutAt(std::string_view text, std::string_view separator, OnPart onPart) {
    // An empty separator is found at 0 and removes nothing, so without this test the loop would
    // never end.
    if (separator.empty()) return text;
    for (std::size_t at = text.find(separator); at != NOT_FOUND; at = text.find(separator)) {
        onPart(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    return text;
}

}  // namespace

MarkupText bold(std::string_view plain) {
    return bold(MarkupText::Escaped(plain));
}

MarkupText bold(const MarkupText& text) {
    return MarkupText("<b>" + text.str() + "</b>");
}

std::string FromHtml(std::string_view text) {
    return ReplaceAll(text, "<br/>", "\n");
}

std::string ReplaceRange(std::string_view text, std::size_t index, std::size_t length, std::string_view replacement) {
    std::string result(text);
    result.replace(index, length, replacement);
    return result;
}

std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement) {
    // An empty search is found at 0, so the replacement goes in front of the text, unlike in
    // ReplaceAll.
    const std::size_t at = text.find(search);
    return at == NOT_FOUND ? std::string(text) : ReplaceRange(text, at, search.size(), replacement);
}

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    const std::string_view rest =
        CutAt(text, search, [&](std::string_view part) { result.append(part).append(replacement); });
    result += rest;
    return result;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != &parts.front()) result += separator;
        result += part;
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    const std::string_view rest = CutAt(text, separator, [&](std::string_view part) { parts.emplace_back(part); });
    // Added even when empty: "a," gives "a" and "", and an empty text gives one empty part.
    parts.emplace_back(rest);
    return parts;
}

}  // namespace torvek::StringExtensions
