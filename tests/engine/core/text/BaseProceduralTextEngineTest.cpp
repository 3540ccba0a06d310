/*
 * Checks how the engine swaps list tokens such as RNAME or MOVIE for words drawn from the lists
 * given to InitMetadata. The static helpers for gender words, alternatives and articles are called
 * without an engine or lists. A last test loads the shipped resource and checks the shape of its
 * lists.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/text/BaseProceduralTextEngine.h"

namespace torvek {
namespace {

using Engine = BaseProceduralTextEngine;
using enum ProceduralTextSample::SampleType;

struct Person {
    std::string GetGenderArticle() const { return "he"; }
    std::string GetGenderOwning() const { return "his"; }
    std::string GetGenderQualifier() const { return "him"; }
};

TEST(ProceduralText, EachTokenReadsItsOwnListOnce) {
    Engine engine;
    // The list tokens need InitMetadata first; before it, replacing throws.
    EXPECT_THROW(engine.ReplaceProceduralText("BOOK"), std::logic_error);

    // ListBooks stays unset, so BOOK becomes empty text and leaves "[]". The movie title holds the
    // word BOOK, which must survive because inserted words are not scanned again. "unread" is a
    // second word in a ONE_WORD list and must not show up.
    engine.InitMetadata({.ListUniversities = {ONE_WORD, {"Larkmoor"}, {"unread"}},
                         .ListSportsTeamNames = {TWO_WORDS, {"Red"}, {"Lions"}},
                         .ListLastNames = {ONE_WORD, {"Cho", "Oakes"}},
                         .ListSimpleMovies = {ONE_WORD, {"THE BOOK"}},
                         .ListItemEpithets = {ONE_WORD, {"Wily"}}});
    EXPECT_EQ(engine.ReplaceProceduralText("UNIVERSITY, RTEAM, MOVIE, EPITHET, [BOOK] {a|b}"),
              "Larkmoor, Red Lions, THE BOOK, Wily, [] {a|b}");

    // Both RNAMEs in a text share one draw, so "Cho Oakes" must not occur. NAME inside RNAME must
    // not turn into "Kai".
    std::set<std::string> outcomes;
    for (int i = 0; i < 100; ++i) {
        Tokens tokens = Tokens().Add(Engine::NAME_TOKEN, "Kai");
        outcomes.insert(engine.AddProceduralWords(tokens).Expand("NAME RNAME RNAME"));
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("Kai Cho Cho", "Kai Oakes Oakes"));
}

TEST(ProceduralText, GrammarNeedsNoWordLists) {
    EXPECT_EQ(Engine::ReplaceGenderTexts("UHEA said HEA told OWN coach to trust HER.", Person()),
              "He said he told his coach to trust him.");
    // With '-' as the separator, '|' is plain text, so the second alternative is "b|c".
    EXPECT_THAT(Engine::ReplaceAlternativeTexts("{a-b|c}", '-'), testing::AnyOf("a", "b|c"));
    for (const char* word : {"eager", "Unusual"}) EXPECT_EQ(Engine::GetArticleForEpithet(word), "an ");
    // The first letter decides, not the sound: "honest" gets "a ", and so does an empty word.
    for (const char* word : {"Brave", "honest", ""}) EXPECT_EQ(Engine::GetArticleForEpithet(word), "a ");
}

TEST(ProceduralText, EveryShippedListGivesPlainWords) {
    const auto lists = JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE);

    for (const ProceduralTextSample& list :
         {lists.ListUniversities, lists.ListSportsTeamNames, lists.ListFirstNames, lists.ListLastNames,
          lists.ListSimpleMovies, lists.ListItemEpithets, lists.ListItemSuffixes, lists.ListBooks}) {
        EXPECT_GE(list.ListWords.size(), 10u);
        EXPECT_EQ(list.Type == TWO_WORDS, !list.ListSecondWords.empty());
        EXPECT_THAT(list.ListWords, testing::Each(testing::MatchesRegex("[A-Za-z][A-Za-z0-9' -]*")));
    }
}

}  // namespace
}  // namespace torvek
