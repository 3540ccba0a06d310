#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/util/MarkupText.h"

namespace torvek {

// What a choice group, "{one|two|three}", may hold. Braces around anything else are ordinary text.
struct ChoiceSyntax {
    static constexpr ChoiceSyntax OfArticles() { return {.allowsDigitsAndMarks = false}; }

    char separator = '|';
    bool allowsDigitsAndMarks = true;  // digits, apostrophes and hyphens, besides letters and blanks
};

// The values for a template's tokens. A template is read once, from left to right, and a value is never read at all: a
// coach named BROWN keeps his OWN, and braces that somebody typed stay braces. So gather every token of a text here and
// fill it in one call; a filled text must not be filled again.
//
//     Tokens().Add("COACH", team.coachName).Add("DAYS", days).AddGenderWords(player).Expand(mail.body)
//
// Where tokens overlap the longer wins ("PLAYER2" over "PLAYER"), whatever the order in which they were added.
//
// The texts that come out are in the game's markup (MarkupText.h), and a value is plain text unless it is given as
// MarkupText: so a name with a "<" in it shows as typed. Only senders and subjects, which show as plain text, are
// filled with `FillPlainText`.
class Tokens {
public:
    static constexpr char GENDER_ARTICLE_UPPER_TOKEN[] = "UHEA";
    static constexpr char GENDER_ARTICLE_TOKEN[] = "HEA";
    static constexpr char GENDER_QUALIFIER_TOKEN[] = "HER";
    static constexpr char GENDER_OWNING_TOKEN[] = "OWN";

    // A token keeps the first value that it is given.
    Tokens& Add(std::string_view token, std::string value) { return Add(token, std::move(value), false); }
    Tokens& Add(std::string_view token, MarkupText value) { return Add(token, std::move(value).str(), true); }
    Tokens& Add(std::string_view token, int value) { return Add(token, std::to_string(value)); }

    // The plain values of "{0}", "{1}" and so on.
    Tokens& AddArguments(std::initializer_list<std::string_view> arguments);

    // The pronouns of a player or a scout.
    template <class Person>
    Tokens& AddGenderWords(const Person& person) {
        return AddGenderWords(person.GetGenderArticle(), person.GetGenderOwning(), person.GetGenderQualifier());
    }
    Tokens& AddGenderWords(std::string_view article, std::string_view owning, std::string_view qualifier);

    // Fills the tokens and leaves choice groups as written: for headlines and lines of commentary.
    std::string Fill(std::string_view text) const;

    // Fills the tokens of a text that shows as plain text, such as a sender or a subject: values go in unescaped.
    std::string FillPlainText(std::string_view text) const;

    // Fills the tokens and draws one alternative of each choice group. Identical groups share one draw.
    std::string Expand(std::string_view text, ChoiceSyntax syntax = {}) const;

private:
    struct Entry {
        std::string token;
        std::string value;
        bool isMarkup = false;
    };

    Tokens& Add(std::string_view token, std::string value, bool isMarkup);
    std::string Fill(std::string_view text, bool escapesPlainValues) const;

    // Appends the value of the token that `text` starts with, or else its first byte, and tells how much it has read.
    std::size_t AppendNext(std::string_view text, std::string& result, bool escapesPlainValues) const;
    const Entry* FindAtStartOf(std::string_view text) const;

    std::vector<Entry> entries;  // longest token first
};

}  // namespace torvek
