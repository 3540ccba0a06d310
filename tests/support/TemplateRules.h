#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/text/Tokens.h"

namespace torvek::test {

// How many templates a list needs, by how often a coach reads it.
inline constexpr std::size_t READ_EVERY_GAME = 20;
inline constexpr std::size_t READ_WEEKLY = 6;
inline constexpr std::size_t READ_RARELY = 2;

inline const std::vector<std::string> GENDER_TOKENS = {Tokens::GENDER_ARTICLE_UPPER_TOKEN, Tokens::GENDER_ARTICLE_TOKEN,
                                                       Tokens::GENDER_OWNING_TOKEN, Tokens::GENDER_QUALIFIER_TOKEN};

// The rules that a shipped list of templates must keep, so that nothing half-filled reaches a player:
//
//     EXPECT_TRUE((TemplateRules{.tokens = {"COACH", "TEAM"}, .minimum = READ_WEEKLY}.Check(data.listPosts))) << name;
struct TemplateRules {
    enum class Groups { Anywhere, NotFirst, Never };

    // Every fault of the list, one a line.
    testing::AssertionResult Check(const std::vector<std::string>& templates) const {
        std::string report;
        if (templates.size() < minimum) report += "\nfewer than " + std::to_string(minimum) + " templates";
        std::set<std::string_view> seen;
        for (const std::string& text : templates) {
            if (!mayRepeat && !seen.insert(text).second) report += "\nlisted twice: " + text;
            for (const std::string& fault : FaultsOf(text)) report += "\n" + fault + " in: " + text;
        }
        return report.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << report;
    }

    std::vector<std::string> FaultsOf(std::string_view text) const {
        std::vector<std::string> faults;
        if (text.empty()) faults.emplace_back("no text");
        CheckWords(text, faults);
        CheckBraces(text, faults);
        return faults;
    }

    std::vector<std::string> tokens = {};  // those that the list's reader fills; "{0}" is listed like any other
    std::size_t minimum = READ_RARELY;
    Groups groups = Groups::Anywhere;
    ChoiceSyntax syntax = {};
    bool hasGenderTokens = false;         // else the text must be neutral: leagues can be women's
    bool mayRepeat = false;               // senders do
    bool mayNamePronouns = false;         // for a text about somebody whose gender the writer knows
    bool checksArticles = false;          // "a" or "an" before a token, whose value may begin with any letter
    std::vector<std::string> takeA = {};  // but these, whose every value begins with a consonant

private:
    static bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
    static bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    static std::vector<std::string_view> WordsOf(std::string_view text) {
        const auto isInWord = [](char c) { return IsUpper(c) || IsLower(c) || IsDigit(c) || c == '_'; };
        std::vector<std::string_view> words;
        for (auto start = text.begin(); (start = std::find_if(start, text.end(), isInWord)) != text.end();) {
            const auto end = std::find_if_not(start, text.end(), isInWord);
            words.emplace_back(start, end);
            start = end;
        }
        return words;
    }

    static bool LooksLikeToken(std::string_view word) {
        return std::ranges::adjacent_find(word, [](char a, char b) { return IsUpper(a) && IsUpper(b); }) != word.end();
    }

    static bool IsPronoun(std::string_view word) {
        static const std::set<std::string_view> PRONOUNS = {"he",  "He",  "him", "his",  "His",     "she",
                                                            "She", "her", "Her", "hers", "himself", "herself"};
        return PRONOUNS.contains(word);
    }

    bool IsToken(std::string_view word) const {
        return std::ranges::count(tokens, word) > 0 || (hasGenderTokens && std::ranges::count(GENDER_TOKENS, word) > 0);
    }

    static bool IsIndefiniteArticle(std::string_view word) {
        return word == "a" || word == "A" || word == "an" || word == "An";
    }

    // A token may run on in lower case, as in "HERself". A name may begin with a vowel, or not.
    void CheckWords(std::string_view text, std::vector<std::string>& faults) const {
        std::string_view previous;
        for (const std::string_view word : WordsOf(text)) {
            const std::string_view stem(word.begin(), std::ranges::find_if(word, IsLower));
            if (LooksLikeToken(word) && !IsToken(stem)) faults.push_back("unknown token " + std::string(word));
            if (!mayNamePronouns && IsPronoun(word)) faults.push_back("fixed pronoun \"" + std::string(word) + "\"");
            if (checksArticles && IsIndefiniteArticle(previous) && IsToken(word) &&
                std::ranges::count(takeA, word) == 0) {
                faults.push_back("\"" + std::string(previous) + "\" before " + std::string(word));
            }
            previous = word;
        }
    }

    void CheckBraces(std::string_view text, std::vector<std::string>& faults) const {
        for (std::size_t open = 0; (open = text.find_first_of("{}|", open)) != std::string_view::npos;) {
            const std::size_t close = text.find('}', open);
            if (text[open] != '{' || close == std::string_view::npos) {
                faults.push_back(std::string("stray ") + text[open]);
                return;
            }
            const std::string_view group = text.substr(open, close - open + 1);
            if (!IsToken(group)) CheckGroup(group, open == 0, faults);
            open = close + 1;
        }
    }

    void CheckGroup(std::string_view group, bool opensText, std::vector<std::string>& faults) const {
        const auto report = [&](const char* fault) { faults.push_back(std::string(group) + fault); };
        const auto isAllowed = [&](char c) {
            return IsUpper(c) || IsLower(c) || c == ' ' || c == syntax.separator ||
                   (syntax.allowsDigitsAndMarks && (IsDigit(c) || c == '\'' || c == '-'));
        };
        if (groups == Groups::Never) report(" where no group may stand");
        if (groups == Groups::NotFirst && opensText) report(" opens the text");
        if (group.find(syntax.separator) == std::string_view::npos) report(" offers no choice");
        if (!std::ranges::all_of(group.substr(1, group.size() - 2), isAllowed)) report(" holds a forbidden character");
        if (std::ranges::any_of(WordsOf(group), LooksLikeToken)) report(" holds a token");
    }
};

}  // namespace torvek::test
