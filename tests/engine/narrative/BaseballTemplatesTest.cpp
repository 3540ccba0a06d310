// The shipped posts and articles of baseball. Its own lists are short: two templates a list are enough.
#include <gmock/gmock.h>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/narrative/articles/KelvarData.h"
#include "engine/narrative/feed/PersonaData.h"
#include "platform/Resources.h"
#include "tests/support/TemplateRules.h"

namespace torvek::test {
namespace {

using Texts = std::vector<std::string>;
using enum TemplateRules::Groups;

// Reads one data set under the name it gives as RESOURCE. The sport has to be set before the file
// is read, so that the baseball texts are the ones loaded.
template <class Data>
Data Shipped() {
    Resources::SetSport("baseball");
    return JsonConverter::FromResFile<Data>(Data::RESOURCE);
}

// The message of a post, or the text of a recap's sentence.
template <class Sample>
Texts TextsOf(const std::vector<Sample>& samples) {
    Texts texts;
    for (const Sample& sample : samples) {
        // Decided at compile time for each sample type. A type without a message must have a text,
        // or the call does not compile.
        if constexpr (requires { sample.message; }) {
            texts.push_back(sample.message);
        } else {
            texts.push_back(sample.text);
        }
    }
    return texts;
}

TEST(BaseballTemplates, PostsNameTheBatterAndThePitcher) {
    const auto data = Shipped<PersonaData>();
    const Texts game = {"PLAYER", "PLAYER2", "COACH", "TEAM", "TEAM2"};
    // Fan posts set their own minimum and group rule. The interviews below share the tokens but
    // keep the defaults for both.
    EXPECT_TRUE((TemplateRules{
        .tokens = game, .minimum = READ_EVERY_GAME, .groups = NotFirst, .hasGenderTokens = true, .checksArticles = true}
                     .Check(TextsOf(data.listMessagesFan))));
    EXPECT_TRUE((TemplateRules{.tokens = game, .hasGenderTokens = true, .checksArticles = true}.Check(
        TextsOf(data.listMessagesInterview))));
    // The winner's and the loser's side each need at least one interview. The check of the whole
    // list above would not notice that one side has none.
    for (const bool fromWinner : {true, false}) {
        EXPECT_TRUE(std::ranges::any_of(data.listMessagesInterview,
                                        [&](const auto& sample) { return sample.fromWinner == fromWinner; }));
    }
    // Posts of the week and the month use TEAM2 where those of the year use PTEAM, so a text moved
    // from one kind to the other has to change that token.
    for (const Texts& week : {data.listPlayersWeekMessages, data.listPlayersMonthMessages})
        EXPECT_TRUE(
            (TemplateRules{.tokens = {"BATTER", "PITCHER", "TEAM", "TEAM2"}, .checksArticles = true}.Check(week)));
    for (const Texts& year : {data.listMvpMessages, data.listRookiePlayerYearMessages})
        EXPECT_TRUE(
            (TemplateRules{.tokens = {"BATTER", "PITCHER", "TEAM", "PTEAM"}, .checksArticles = true}.Check(year)));
    EXPECT_TRUE(
        (TemplateRules{.tokens = {"PLAYER", "TEAM"}, .checksArticles = true}.Check(data.listCloserPitcherMessages)));
}

// What the club, the commentators and the journalists post, which baseball shares with the other sports.
TEST(BaseballTemplates, TheClubAndThePressKeepTheRules) {
    const auto data = Shipped<PersonaData>();
    const Texts club = {"HOMENAME", "AWAYNAME", "HOMESCORE", "AWAYSCORE", "NAME", "COACH", "UCITY", "CITY"};
    // Wins and losses are gathered and checked apart, so the required number of templates holds
    // for each. In one list, many posts about wins could hide that there are none about losses.
    for (const int type : {PersonaTeamSample::TYPE_WIN, PersonaTeamSample::TYPE_LOSS}) {
        Texts posts;
        for (const auto& post : data.listTeamMessages) {
            if (post.type == type) posts.push_back(post.message);
        }
        EXPECT_TRUE((TemplateRules{.tokens = club, .checksArticles = true}.Check(posts))) << type;
    }
    // ADJSCORE begins with a vowel, but the word put in its place does not. Listing it in takeA
    // tells the article check to expect "a" in front of it. The braced list also needs both
    // members to have the same type.
    for (const auto& summaries : {data.listMessagesEndSummary, data.listMessagesPlayoffsEndSummary}) {
        EXPECT_TRUE((TemplateRules{.tokens = {"{0}", "{1}", "ADJSCORE", "SCORE"},
                                   .groups = Never,
                                   .checksArticles = true,
                                   .takeA = {"ADJSCORE"}}
                         .Check(TextsOf(summaries))));
    }
    EXPECT_TRUE(
        (TemplateRules{.tokens = {"COACH_PLAYERS", "TEAM2_PLAYERS", "TEAM", "TEAM2"}, .checksArticles = true}.Check(
            data.listTradeMessages)));
    // These lists set no tokens, so the default of TemplateRules applies to them.
    for (const Texts& news : {data.listEndSeasonMessages, data.listOffseasonMessages, data.listEndOffseasonMessages})
        EXPECT_TRUE((TemplateRules{.checksArticles = true}.Check(news)));
}

TEST(BaseballTemplates, EveryPieceOfARecapHasItsTokens) {
    const auto data = Shipped<KelvarData>();
    // Applies the rules that the pieces of a recap share; a caller adds the tokens and says
    // whether gender tokens occur. The tokens come by value because they are moved into the rules,
    // so a named list such as play is copied and can be passed again.
    const auto check = [](const Texts& texts, Texts tokens, bool hasGenderTokens = false) {
        // Every pitch and every score adjective begins with a consonant.
        return TemplateRules{.tokens = std::move(tokens),
                             .syntax = ChoiceSyntax::OfArticles(),
                             .hasGenderTokens = hasGenderTokens,
                             .checksArticles = true,
                             .takeA = {"PITCH", "ADJSCORE"}}
            .Check(texts);
    };
    // Some names contain others: PITCHERD holds PITCHER, which holds PITCH, and OUTNUMBER holds
    // OUT. The longer one stands first here; keep this in mind when adding a token.
    const Texts play = {"PITCHERD", "PITCHER", "BATTER", "POSITION", "PITCH", "SPEED", "OUTNUMBER", "OUT", "HITVERB"};
    const Texts teams = {"BATTINGTEAM", "PITCHINGTEAM", "RUNS"};
    const Texts record = {"WINNERCITY", "LOSERCITY", "WINNERSCORE", "LOSERSCORE",
                          "WWINS",      "WLOSSES",   "LWINS",       "LLOSSES"};
    EXPECT_TRUE(check(TextsOf(data.listArticleTitles), {"PTEAM", "LOSER", "OTEAM"}));
    EXPECT_TRUE(check(TextsOf(data.articleIntros),
                      {"GAMECITY", "WINNERSCORE", "LOSERSCORE", "ADJSCORE", "SCORE", "WINNER", "LOSER"}));
    EXPECT_TRUE(check(TextsOf(data.inningIntros), {"OTEAM", "INNINGDIR", "INNING"}));
    // Outs, hits, strikeouts and walks are described with one set of tokens, and these sentences
    // may also use gender tokens.
    for (const Texts& plays :
         {TextsOf(data.outsLabels), TextsOf(data.hitsLabels), TextsOf(data.kLabels), TextsOf(data.walkLabels)})
        EXPECT_TRUE(check(plays, play, true));
    EXPECT_TRUE(check(TextsOf(data.runsLabels), {"RUN"}));
    EXPECT_TRUE(
        check(TextsOf(data.runsInterviews), {"PITCHERD", "PITCHER", "BATTERD", "BATTER", "RUN", "COACH"}, true));
    EXPECT_TRUE(check(TextsOf(data.inningAdditionnalInfo), teams));
    EXPECT_TRUE(check(TextsOf(data.inningManyRunsLabel), teams));
    // Shared by the plain report on a pitcher and the one that compares him with expectations, so
    // a token added here is accepted in both.
    const Texts report = {"PITCHERD", "PITCHER",   "GHITS", "GRUNS", "GIP",  "GK",
                          "ERA",      "WINRECORD", "TEAM",  "CITY",  "COACH"};
    EXPECT_TRUE(check(TextsOf(data.pitcherPerformance), report, true));
    EXPECT_TRUE(check(TextsOf(data.pitcherPerformanceExpectations), report, true));
    EXPECT_TRUE(check(TextsOf(data.articleConclusions), record));
    EXPECT_TRUE(check(TextsOf(data.articleConclusionsPlayoffs), record));
    // The two conclusions on the standings differ in their tokens: this one has LEAD and TEAM, the
    // one for a shared division has SECONDTEAM.
    EXPECT_TRUE(check(TextsOf(data.articleConclusionsStanding), {"LEAD", "GAME", "GB", "FIRSTTEAM", "TEAM"}));
    EXPECT_TRUE(check(TextsOf(data.articleConclusionsSameDivision), {"GB", "GAME", "FIRSTTEAM", "SECONDTEAM"}));

    EXPECT_TRUE(check(TextsOf(data.listAllStarMessages), {"BATTERS1", "PITCHERS1", "ACAPTAIN", "BATTERS2", "PITCHERS2",
                                                          "LCAPTAIN", "SCORE", "WINNER", "CITY", "COACH1", "COACH2"}));
    EXPECT_TRUE(check(TextsOf(data.listAllStarTitles), {"CITY"}));
    // The loop runs over copies of both lists, which must have the same sample type to stand in
    // one braced list.
    for (const auto& bodies : {data.listPositionPlayersYearMessages, data.listDefendersYearMessages})
        EXPECT_TRUE(check(TextsOf(bodies), {"BATTERS"}));
    EXPECT_TRUE(check(TextsOf(data.listPowerRankingsMessages), {"TEAM"}));
}

// The recap draws by situation, so every situation needs a template.
TEST(BaseballTemplates, EverySituationOfARecapHasASentence) {
    const auto data = Shipped<KelvarData>();
    // Tells whether at least one sample fits. Both parameters are generic, so the same helper
    // serves lists of different sample types.
    const auto has = [](const auto& samples, auto fits) { return std::ranges::any_of(samples, fits); };
    for (int gameType = 0; gameType <= 5; ++gameType) {
        EXPECT_TRUE(has(data.articleIntros, [&](const auto& s) { return s.type == gameType; })) << gameType;
        // A title of type -1 is accepted for any kind of game, so it can stand in for a missing
        // one. Intros have no such substitute and need an exact match for each type from 0 to 5.
        EXPECT_TRUE(has(data.listArticleTitles, [&](const auto& s) { return s.type == gameType || s.type == -1; }));
    }
    // The intro of an inning and the label for its runs are looked up by the same numbers 0 to 3,
    // so a gap in either list fails here.
    for (int scoring = 0; scoring <= 3; ++scoring) {
        EXPECT_TRUE(has(data.inningIntros, [&](const auto& s) { return s.type == scoring; })) << scoring;
        EXPECT_TRUE(has(data.runsLabels, [&](const auto& s) { return s.type == scoring; })) << scoring;
    }
    for (int quote = 0; quote <= 4; ++quote)
        EXPECT_TRUE(has(data.runsInterviews, [&](const auto& s) { return s.type == quote; })) << quote;
    // Checks 40, 50, 60, 70, 80 and 90. The value must match exactly: a sentence filed under 75
    // would not count for 70.
    for (int gameScore = 40; gameScore <= 90; gameScore += 10)
        EXPECT_TRUE(has(data.pitcherPerformance, [&](const auto& s) { return s.performance == gameScore; }));
    // Both values have to fit in one sample, which makes 3 * 3 = 9 combinations. A sentence for
    // category 2 and another for type 0 do not cover category 2 with type 0.
    for (int category = 0; category <= 2; ++category) {
        for (int type = 0; type <= 2; ++type) {
            EXPECT_TRUE(has(data.pitcherPerformanceExpectations, [&](const auto& s) {
                return s.playerRatingCategory == category && s.gameScoreType == type;
            }));
        }
    }
    // A team can be behind or not, and a sentence for one case does not cover the other.
    for (const bool behind : {true, false})
        EXPECT_TRUE(has(data.articleConclusionsStanding, [&](const auto& s) { return s.behind == behind; }));
    for (const int finale : {0, 1})
        EXPECT_TRUE(has(data.articleConclusionsPlayoffs, [&](const auto& s) { return s.type == finale; }));
    // For outs and strikeouts both fields must be -1 in the same sentence. One with outs at -1 and
    // a fixed number of hits does not count.
    EXPECT_TRUE(has(data.outsLabels, [](const auto& s) { return s.outs == -1 && s.hits == -1; }));
    EXPECT_TRUE(has(data.kLabels, [](const auto& s) { return s.kCount == -1 && s.outs == -1; }));
    EXPECT_TRUE(has(data.hitsLabels, [](const auto& s) { return s.hitsCount == -1; }));
}

}  // namespace
}  // namespace torvek::test
