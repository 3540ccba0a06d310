/*
 * Holds the template checker to both of its duties: accepting texts whose tokens and choice groups
 * will be filled completely, and reporting a fault for texts that would come out broken.
 */
#include "tests/support/TemplateRules.h"

namespace torvek::test {
namespace {

using Groups = TemplateRules::Groups;

TEST(TemplateRules, PassesWhatWillBeFilledWhole) {
    // UHEA and HERself pass because hasGenderTokens is set; the next test leaves it unset, and
    // there "UHEA won" is a fault.
    const TemplateRules rules{.tokens = {"PLAYER2", "{0}"}, .hasGenderTokens = true};
    EXPECT_TRUE(rules.Check({"I saw PLAYER2's {well-earned|3rd|} dunk.", "UHEA scored {0} by HERself."}));
}

TEST(TemplateRules, CatchesWhatWouldReachThePlayerHalfFilled) {
    const TemplateRules rules{.tokens = {"PLAYER"}, .groups = Groups::NotFirst};
    for (const char* text : {"", "An MVP", "PLAYER2 won", "UHEA won", "Ask him", "A {b, c|d}", "A {PLAYER|d}",
                             "A {b|{c|d}}", "A {b|c", "A b|c", "A {0}", "{A|B} c"}) {
        EXPECT_FALSE(rules.FaultsOf(text).empty()) << text;
    }
    EXPECT_FALSE(TemplateRules{.groups = Groups::Never}.FaultsOf("A {b|c}").empty());
    EXPECT_FALSE(TemplateRules{.syntax = ChoiceSyntax::OfArticles()}.FaultsOf("A {b-c|d}").empty());
    const TemplateRules names{.tokens = {"TEAM", "ADJSCORE"}, .checksArticles = true, .takeA = {"ADJSCORE"}};
    EXPECT_FALSE(names.FaultsOf("Cheer for a TEAM win").empty());
    EXPECT_FALSE(names.FaultsOf("An TEAM fan").empty());
    EXPECT_TRUE(names.FaultsOf("A ADJSCORE win for TEAM, and a win at that").empty());
    // Check also judges the list as a whole: a single text fails, and so do two equal ones.
    EXPECT_FALSE(rules.Check({"Alone"}));
    EXPECT_FALSE(rules.Check({"Twice", "Twice"}));
}

}  // namespace
}  // namespace torvek::test
