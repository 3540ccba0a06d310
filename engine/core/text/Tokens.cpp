/*
 * Replaces tokens and choice groups in one pass over a template. Fill and Expand both advance
 * through AppendNext, which writes either a token's value or one literal byte and reports how much
 * it consumed. Expand also recognises groups, draws through Choices and fills the drawn
 * alternative. Values go straight to the result and are not scanned again. The entries stay sorted
 * by falling token length, which lets FindAtStartOf stop at its first match.
 */
#include "engine/core/text/Tokens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

// Any other byte, including those of non-ASCII letters, makes the braces ordinary text.
bool MayStandInGroup(char c, ChoiceSyntax syntax) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '|') return true;
    return syntax.allowsDigitsAndMarks && ((c >= '0' && c <= '9') || c == '\'' || c == '-');
}

// The choice group that `text` starts with, braces included, or nothing.
std::string_view GroupAtStartOf(std::string_view text, ChoiceSyntax syntax) {
    if (!text.starts_with('{')) return {};
    const auto end = std::find_if_not(text.begin() + 1, text.end(), [&](char c) { return MayStandInGroup(c, syntax); });
    // For "{a|b} c" this is "{a|b}". In "{a{b|c}" the inner brace ends the first attempt, so "{a"
    // is copied as text and "{b|c}" is found later.
    return end != text.end() && *end == '}' ? std::string_view(text.begin(), end + 1) : std::string_view();
}

// "{one|two|three}" has two separators, so the last index is 2; a draw of 1 drops "one|" and
// returns "two". For the last alternative find gives npos, and substr takes the whole rest. A
// group without a separator just loses its braces.
std::string_view DrawAlternative(std::string_view group, char separator) {
    std::string_view rest = group.substr(1, group.size() - 2);
    const int lastIndex = static_cast<int>(std::ranges::count(rest, separator));
    for (int toSkip = RandomExtension::NextInt(0, lastIndex); toSkip > 0; --toSkip) {
        rest.remove_prefix(rest.find(separator) + 1);
    }
    return rest.substr(0, rest.find(separator));
}

// The alternatives drawn so far for one text.
class Choices {
public:
    std::string_view For(std::string_view group, char separator) {
        // Groups are compared as spelled, so "{a|b}" and "{b|a}" are drawn separately. The views
        // point into the text given to Expand, not into the vector, and so survive its growth.
        const auto earlier = std::ranges::find(drawn, group, &Choice::group);
        if (earlier != drawn.end()) return earlier->alternative;
        drawn.push_back({group, DrawAlternative(group, separator)});
        return drawn.back().alternative;
    }

private:
    struct Choice {
        std::string_view group;
        std::string_view alternative;
    };

    std::vector<Choice> drawn;
};

}  // namespace

Tokens& Tokens::Add(std::string_view token, std::string value, bool isMarkup) {
    // An empty token would match everywhere and consume nothing, so the loops in Fill and Expand
    // would never end.
    if (token.empty()) throw std::invalid_argument("A token cannot be empty");

    // Behind the tokens of the same length, so that an earlier value of this one is still found first.
    const auto shorter =
        std::ranges::find_if(entries, [&](const Entry& entry) { return entry.token.size() < token.size(); });
    entries.insert(shorter, {std::string(token), std::move(value), isMarkup});
    return *this;
}

Tokens& Tokens::AddArguments(std::initializer_list<std::string_view> arguments) {
    int index = 0;
    // Numbering restarts at 0 with each call, so the values of an earlier call stay in force.
    for (const std::string_view argument : arguments) Add("{" + std::to_string(index++) + "}", std::string(argument));
    return *this;
}

Tokens& Tokens::AddGenderWords(std::string_view article, std::string_view owning, std::string_view qualifier) {
    // With the article "he", UHEA gives "He" and HEA gives "he".
    return Add(GENDER_ARTICLE_UPPER_TOKEN, StringExtensions::UcFirst(article))
        .Add(GENDER_ARTICLE_TOKEN, std::string(article))
        .Add(GENDER_OWNING_TOKEN, std::string(owning))
        .Add(GENDER_QUALIFIER_TOKEN, std::string(qualifier));
}

std::string Tokens::Fill(std::string_view text) const {
    return Fill(text, true);
}

std::string Tokens::FillPlainText(std::string_view text) const {
    return Fill(text, false);
}

std::string Tokens::Fill(std::string_view text, bool escapesPlainValues) const {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) text.remove_prefix(AppendNext(text, result, escapesPlainValues));
    return result;
}

std::string Tokens::Expand(std::string_view text, ChoiceSyntax syntax) const {
    std::string result;
    result.reserve(text.size());
    Choices choices;
    while (!text.empty()) {
        const std::string_view group = GroupAtStartOf(text, syntax);
        const bool isArgument = !group.empty() && FindAtStartOf(text);  // "{0}" has the form of a group too
        if (group.empty() || isArgument) {
            text.remove_prefix(AppendNext(text, result, true));
        } else {
            // Tokens inside the drawn alternative are filled here; the group as a whole is then
            // skipped in the template.
            result += Fill(choices.For(group, syntax.separator));
            text.remove_prefix(group.size());
        }
    }
    return result;
}

std::size_t Tokens::AppendNext(std::string_view text, std::string& result, bool escapesPlainValues) const {
    if (const Entry* entry = FindAtStartOf(text)) {
        // Only plain values are escaped. The template's own bytes are copied as they are, so its
        // markup keeps working.
        result += escapesPlainValues && !entry->isMarkup ? MarkupText::Escaped(entry->value).str() : entry->value;
        return entry->token.size();
    }
    result += text.front();
    return 1;
}

// Needs a text that is not empty, which the callers' loops ensure.
const Tokens::Entry* Tokens::FindAtStartOf(std::string_view text) const {
    for (const Entry& entry : entries) {
        if (entry.token.front() == text.front() && text.starts_with(entry.token)) return &entry;
    }
    return nullptr;
}

}  // namespace torvek
