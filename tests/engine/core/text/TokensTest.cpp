/*
 * Pins down how a text with tokens, numbered placeholders and {a|b} groups becomes final text.
 * Tokens collects the values, and Expand fills them in and picks from the groups, while Fill
 * leaves the groups as they stand. Inserted values are not read again, and typed ones are escaped
 * for markup unless plain text is asked for.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/text/TextTemplate.h"
#include "engine/core/text/Tokens.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek {
namespace {

using Texts = std::set<std::string>;

// Gathers the distinct results of 200 expansions. An outcome with a chance of one in four is
// practically certain to turn up, so tests can compare whole sets.
Texts OutcomesOf(const TextTemplate& wording, ChoiceSyntax syntax = {}) {
    Texts outcomes;
    for (int i = 0; i < 200; ++i) outcomes.insert(wording.Expand(syntax));
    return outcomes;
}

TEST(Tokens, AValueIsNeverReadAgain) {
    const Tokens tokens = Tokens()
                              .Add("COACH", "BROWN")
                              .Add("TEAM", "{a|b} {0} COACH")
                              .AddArguments({"{1} TEAM", "HER"})
                              .AddGenderWords("he", "his", "him");

    // Argument {1} brings in the word HER, which stays as it is although gender words are set; OWN
    // stands in the text itself and becomes "his".
    EXPECT_EQ(tokens.Expand("COACH / TEAM / {0} / {1} / OWN"), "BROWN / {a|b} {0} COACH / {1} TEAM / HER / his");
    EXPECT_EQ(TextTemplate::Verbatim("{a|b} {0}").Expand(), "{a|b} {0}");
}

TEST(Tokens, AValueFormsNoTokenOrGroupWithItsNeighbours) {
    const Tokens tokens = Tokens().Add("X", "TE").Add("TEAM", "wrong").Add("OPEN", "{a");

    // X gives "TE", which with the following "AM" spells TEAM, yet "wrong" must not appear.
    EXPECT_EQ(tokens.Expand("XAM OPEN|b}"), "TEAM {a|b}");
}

TEST(Tokens, TheLongerTokenWinsAndKeepsItsFirstValue) {
    Tokens tokens;
    tokens.Add("NAME", "name")
        .Add("TEAM", "team")
        .Add("COACH", "coach")
        .Add("RNAME", "random")
        .Add("MINORTEAM", "farm");
    // MINORTEAMCOACH is added after its shorter parts and still wins, so the order of adding does
    // not decide between lengths. A second value for TEAM is ignored.
    tokens.Add("MINORTEAMCOACH", "farm coach").Add("TEAM2", 2).Add("TEAM", "too late");

    EXPECT_EQ(tokens.Fill("RNAME NAME MINORTEAMCOACH MINORTEAM TEAM2 TEAMTEAM Team"),
              "random name farm coach farm 2 teamteam Team");
}

TEST(Tokens, GroupsGiveExactlyTheirAlternatives) {
    // A group without '|' gives its own text, and {} gives nothing. A comma or an accented letter
    // keeps the braces and their content unchanged. Of nested braces the inner pair is the group:
    // "{a{b|c}}" gives "{ab}" or "{ac}".
    const std::map<std::string, Texts> cases = {
        {"Game {one|two|three}", {"Game one", "Game two", "Game three"}},
        {"{A|B} and {A|B}", {"A and A", "B and B"}},
        {"{A|B}{B|A}", {"AA", "AB", "BA", "BB"}},
        {"{very |}good", {"very good", "good"}},
        {"{it's 2-1}{}", {"it's 2-1"}},
        {"{Hello, world|Bye} {café|bar}", {"{Hello, world|Bye} {café|bar}"}},
        {"{a{b|c}}", {"{ab}", "{ac}"}},
        {"} {a|b", {"} {a|b"}},
        {"{TEAM|they} won", {"Otters won", "they won"}},
        {"", {""}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(OutcomesOf({text, Tokens().Add("TEAM", "Otters")}), expected) << text;
    }
}

TEST(Tokens, AnAlternativeWrittenTwiceIsTwiceAsLikely) {
    int count = 0;
    for (int i = 0; i < 6000; ++i) count += Tokens().Expand("{a|b|a}") == "a";
    // Two of three alternatives are "a", so 6000 rounds give about 4000; the standard deviation is
    // near 37, which makes 200 a wide margin.
    EXPECT_NEAR(count, 4000, 200);
}

TEST(Tokens, ArticlesTakeOnlyLettersAndTitlesNoGroupsAtAll) {
    // A digit, apostrophe or hyphen turns a group into plain text under the article syntax, while
    // a space is allowed.
    EXPECT_EQ(OutcomesOf("{a b|c} {1|2} {it's|x} {a-b|x}", ChoiceSyntax::OfArticles()),
              (Texts{"a b {1|2} {it's|x} {a-b|x}", "c {1|2} {it's|x} {a-b|x}"}));
    EXPECT_EQ(Tokens().Add("CITY", "Oslo").Fill("{CITY|here}"), "{Oslo|here}");
}

TEST(Tokens, ATypedValueShowsAsTypedInMarkupAndInPlainText) {
    const std::string typed = "<img src=x>&amp;<i>";
    const std::string escaped = "&lt;img src=x&gt;&amp;amp;&lt;i&gt;";
    const Tokens tokens = Tokens()
                              .Add("TEAM", typed)
                              .Add("STAR", StringExtensions::bold("Al <i>"))
                              .AddArguments({typed})
                              .Add("LIST", MarkupText::Format("<b>{0}</b> ({1})<br/>", typed, 3));

    EXPECT_EQ(tokens.Expand("TEAM {0} STAR LIST"),
              escaped + " " + escaped + " <b>Al &lt;i&gt;</b> <b>" + escaped + "</b> (3)<br/>");
    EXPECT_EQ(tokens.Fill("{a|b} TEAM"), "{a|b} " + escaped);
    EXPECT_EQ(tokens.FillPlainText("TEAM, {0}"), typed + ", " + typed);
    // Text that has already been expanded is markup, so passing it on verbatim must not escape it
    // a second time.
    EXPECT_EQ(TextTemplate::Verbatim(tokens.Expand("STAR")).Expand(), "<b>Al &lt;i&gt;</b>");
    EXPECT_EQ(MarkupText::Escaped("Ann \"Ace\" O'Neil").str(), "Ann \"Ace\" O'Neil");
}

}  // namespace
}  // namespace torvek
