// The shipped posts, articles and commentary of basketball.
#include <gmock/gmock.h>

#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/StringExtensions.h"
#include "engine/narrative/articles/KelvarData.h"
#include "engine/narrative/feed/PersonaCourtSamples.h"
#include "engine/narrative/feed/PersonaData.h"
#include "platform/Resources.h"
#include "tests/support/TemplateRules.h"

namespace torvek::test {
namespace {

using Texts = std::vector<std::string>;
using enum TemplateRules::Groups;
using testing::ContainsRegex, testing::Each, testing::HasSubstr, testing::Not;

// The sport has to be set before the file is read: both sports load the same Data::RESOURCE name,
// so the setting decides whose texts come back. It outlives the call, and a test that wants the
// other sport must name it here.
template <class Data>
Data Shipped(const char* sport = "basketball") {
    Resources::SetSport(sport);
    return JsonConverter::FromResFile<Data>(Data::RESOURCE);
}

// Test needs its own default type because a template parameter cannot be deduced from a default
// argument. Without it a call that passes only the samples would not compile.
template <class Sample, class Test = bool (*)(const Sample&)>
Texts MessagesOf(
    const std::vector<Sample>& samples, Test fits = [](const Sample&) { return true; }) {
    Texts messages;
    for (const Sample& sample : samples) {
        // The order of the samples is kept, and a filter that nothing fits gives an empty list
        // rather than an error.
        if (fits(sample)) messages.push_back(sample.message);
    }
    return messages;
}

// A club's name brings its own "the", in lower case, and a score may need "an".
void Check(const Texts& texts, TemplateRules rules, bool isCapitalized = false) {
    // Matches TEAM or TEAM2 as a whole token, and the placeholders {0} and {1}. The class after
    // the token shuts out the longer TEAM2_PLAYERS: with the 2 taken, the next character is an
    // underscore, and without it the next is the 2, so neither way matches. A trade text may
    // therefore open with TEAM2_PLAYERS but not with TEAM2.
    const std::string club = R"((TEAM2?([^_2]|$)|\{[01]\}))";
    // The rules arrive as a copy, so switching this on here covers each call of Check() without
    // touching what the caller wrote.
    rules.checksArticles = true;
    EXPECT_TRUE(rules.Check(texts));
    // "the TEAM" would give "the the Northgate Herons", and "We won. TEAM rule" would start a
    // sentence in lower case. Each() also holds for an empty list, so these expectations say
    // nothing about how many texts there are.
    EXPECT_THAT(texts, Each(Not(ContainsRegex("([Tt]he |[.!?] |<br/>)" + club))));
    // A score such as 88-80 reads "an 88-80", so a fixed "a" before SCORE is refused. "a ADJSCORE"
    // gets past, as the pattern wants SCORE straight after the space.
    EXPECT_THAT(texts, Each(Not(ContainsRegex("(^| )[Aa] SCORE"))));
    // Only callers whose posts get a capital first letter when they are filled in may let a text
    // open with a club.
    if (!isCapitalized) {
        EXPECT_THAT(texts, Each(Not(ContainsRegex("^" + club))));
    }
}

TEST(FeedTemplates, PostsAfterAGame) {
    const auto data = Shipped<PersonaData>();
    for (const bool isWin : {true, false}) {
        // The braces fill TemplateRules in order: tokens, minimum, groups. The filter looks at one
        // flag per round, so a sample with both flags set is checked with the winners and again
        // with the losers.
        Check(MessagesOf(data.listMessagesFan, [&](auto& post) { return isWin ? post.fromWinner : post.fromLoser; }),
              {{"PLAYER", "PLAYER2", "COACH", "TEAM", "TEAM2"}, READ_EVERY_GAME, NotFirst}, true);

        const int type = isWin ? PersonaTeamSample::TYPE_WIN : PersonaTeamSample::TYPE_LOSS;
        Check(MessagesOf(data.listTeamMessages, [&](auto& post) { return post.type == type; }),
              {{"HOMENAME", "AWAYNAME", "HOMESCORE", "AWAYSCORE", "NAME", "COACH", "UCITY", "CITY"}, READ_EVERY_GAME});
    }
    // Both lists are copied into the braced list, which needs them to have one type. The same
    // rules then hold for regular and playoff summaries.
    for (const auto& summaries : {data.listMessagesEndSummary, data.listMessagesPlayoffsEndSummary}) {
        Check(MessagesOf(summaries),
              {.tokens = {"{0}", "{1}", "ADJSCORE", "SCORE"},
               .minimum = READ_EVERY_GAME,
               .groups = Never,
               .takeA = {"ADJSCORE"}},
              true);
        // Naming the clubs is a duty here, not a choice: a summary with {0} but no {1} would leave
        // one side of the game out.
        EXPECT_THAT(MessagesOf(summaries), Each(AllOf(HasSubstr("{0}"), HasSubstr("{1}"), HasSubstr("SCORE"))));
    }
    // The fans are plain strings, so they go in without MessagesOf(), and with an empty token
    // list.
    Check(data.listFans, {{}, READ_EVERY_GAME, Never});
}

TEST(FeedTemplates, NewsAndNicknames) {
    const auto data = Shipped<PersonaData>();
    Check(data.listTradeMessages, {{"COACH_PLAYERS", "TEAM2_PLAYERS", "TEAM", "TEAM2"}, READ_WEEKLY});
    Check(data.listPlayersWeekMessages, {{"PLAYER", "TEAM"}, READ_WEEKLY});
    // These awards leave the minimum at its default, unlike the weekly lists above.
    for (const Texts& awards : {data.listPlayersMonthMessages, data.listMvpMessages, data.listDpoyMessages,
                                data.listRookiePlayerYearMessages})
        Check(awards, {{"PLAYER", "TEAM"}});
    for (const Texts& news : {data.listEndSeasonMessages, data.listOffseasonMessages, data.listEndOffseasonMessages})
        Check(news, {});

    // The category for any personality must come first in the shipped list. at() throws if there
    // are no categories, which fails the test instead of reading past the end.
    const PersonaNicknameCategory& forAnyone = data.listNicknameCategories.at(0);
    EXPECT_EQ(forAnyone.id, PersonaNicknameCategory::ANY_PERSONALITY);
    Texts stories = {forAnyone.text};
    for (const PersonaNickname& nickname : forAnyone.listNicknames) {
        // A nickname may come without a story of its own; such an entry is skipped so that the
        // rules don't judge an empty text.
        if (!nickname.text.empty()) stories.push_back(nickname.text);
    }
    Check(stories, {{"PLAYER"}, READ_RARELY, Never});
}

TEST(FeedTemplates, Articles) {
    const auto data = Shipped<KelvarData>();
    Check(MessagesOf(data.listPowerRankingsTitles), {{"CITY"}, READ_WEEKLY, Never});
    for (const auto& titles :
         {data.listAllStarTitles, data.listPositionPlayersYearTitles, data.listStadiumAwardsTitles})
        Check(MessagesOf(titles), {.groups = Never});

    // The tokens serve twice: they are handed to the rules, and then each body must contain every
    // one of them. A stadium article without FOOD fails even if it has the other three. The lambda
    // is generic so that it takes whatever sample type a list holds.
    const auto checkBodies = [](const auto& bodies, const Texts& tokens, std::size_t minimum) {
        Check(MessagesOf(bodies), {tokens, minimum, Anywhere, ChoiceSyntax::OfArticles()});
        for (const std::string& token : tokens) EXPECT_THAT(MessagesOf(bodies), Each(HasSubstr(token)));
    };
    checkBodies(data.listPowerRankingsMessages, {"TEAM"}, READ_WEEKLY);
    checkBodies(data.listAllStarMessages,
                {"WEST", "EAST", "WCAPTAIN", "ECAPTAIN", "COACH1", "COACH2", "SCORE", "WINNER"}, READ_RARELY);
    checkBodies(data.listPositionPlayersYearMessages, {"BATTERS"}, READ_RARELY);
    checkBodies(data.listStadiumAwardsMessages, {"ATTENDANCE", "FOOD", "SHOPPING", "FAMILY"}, READ_RARELY);
}

// Football's lists are shorter, and its all-star game has one squad and no score.
TEST(FeedTemplates, Football) {
    // Stands in for READ_EVERY_GAME throughout this test. Texts needed less often use READ_RARELY
    // or the default minimum.
    constexpr std::size_t EVERY_GAME = 6;
    const auto data = Shipped<PersonaData>("football");
    for (const bool isWin : {true, false}) {
        Check(MessagesOf(data.listMessagesFan, [&](auto& post) { return isWin ? post.fromWinner : post.fromLoser; }),
              {{"PLAYER", "PLAYER2", "COACH", "TEAM", "TEAM2"}, EVERY_GAME, NotFirst}, true);
        const int type = isWin ? PersonaTeamSample::TYPE_WIN : PersonaTeamSample::TYPE_LOSS;
        Check(MessagesOf(data.listTeamMessages, [&](auto& post) { return post.type == type; }),
              {{"HOMENAME", "AWAYNAME", "HOMESCORE", "AWAYSCORE", "NAME", "COACH", "UCITY", "CITY"}, EVERY_GAME});
    }
    for (const auto& summaries : {data.listMessagesEndSummary, data.listMessagesPlayoffsEndSummary}) {
        Check(MessagesOf(summaries),
              {.tokens = {"{0}", "{1}", "ADJSCORE", "SCORE"},
               .minimum = EVERY_GAME,
               .groups = Never,
               .takeA = {"ADJSCORE"}},
              true);
        EXPECT_THAT(MessagesOf(summaries), Each(AllOf(HasSubstr("{0}"), HasSubstr("{1}"), HasSubstr("SCORE"))));
    }
    Check(data.listFans, {{}, EVERY_GAME, Never});
    Check(data.listTradeMessages, {{"COACH_PLAYERS", "TEAM2_PLAYERS", "TEAM", "TEAM2"}});
    // The weekly award shares the default minimum with the others here, and listDpoyMessages is
    // not among the lists checked for football.
    for (const Texts& awards : {data.listPlayersWeekMessages, data.listPlayersMonthMessages, data.listMvpMessages,
                                data.listRookiePlayerYearMessages})
        Check(awards, {{"PLAYER", "TEAM"}});
    for (const Texts& news : {data.listEndSeasonMessages, data.listOffseasonMessages, data.listEndOffseasonMessages})
        Check(news, {});
    // Every nickname's text goes to the rules here, empty or not, whereas the basketball test
    // leaves empty ones out.
    Texts stories = {data.listNicknameCategories.at(0).text};
    for (const PersonaNickname& nickname : data.listNicknameCategories.at(0).listNicknames)
        stories.push_back(nickname.text);
    Check(stories, {{"PLAYER"}, READ_RARELY, Never});

    const auto articles = Shipped<KelvarData>("football");
    Check(MessagesOf(articles.listPowerRankingsTitles), {{"CITY"}, READ_RARELY, Never});
    for (const auto& titles :
         {articles.listAllStarTitles, articles.listPositionPlayersYearTitles, articles.listStadiumAwardsTitles})
        Check(MessagesOf(titles), {.groups = Never});
    // A braced list needs one element type, so the four article lists must share theirs. Texts is
    // spelled out because std::pair cannot deduce a type from bare braces.
    for (const auto& [bodies, tokens] :
         {std::pair(articles.listPowerRankingsMessages, Texts{"TEAM"}),
          std::pair(articles.listAllStarMessages, Texts{"PLAYERS", "COACH1", "COACH2"}),
          std::pair(articles.listPositionPlayersYearMessages, Texts{"BATTERS"}),
          std::pair(articles.listStadiumAwardsMessages, Texts{"ATTENDANCE", "FOOD", "SHOPPING", "FAMILY"})}) {
        Check(MessagesOf(bodies), {tokens, READ_RARELY, Anywhere, ChoiceSyntax::OfArticles()});
        for (const std::string& token : tokens) EXPECT_THAT(MessagesOf(bodies), Each(HasSubstr(token)));
    }
}

TEST(FeedTemplates, CommentaryIsReadAtAGlanceAndNamesOnlyWhoIsThere) {
    constexpr std::size_t MAX_WORDS = 8;
    using enum PersonaCourtSample::Trigger;
    const auto data = Shipped<PersonaCourtSamples>();
    for (const auto trigger : {DUNK, THREE, STEALS, BLOCKS, AND_ONE, HOT_STREAK}) {
        Texts lines;
        for (const PersonaCourtSample& sample : data.ListSamples) {
            // These samples keep their words in Text, not message, so MessagesOf() cannot collect
            // them.
            if (sample.SampleTrigger == trigger) lines.push_back(sample.Text);
        }
        // The engine is told of a defender only for these three actions. A DPLAYER in a
        // three-pointer's line would come out as nothing, as the "three" line in
        // OnCourtPersonaEngineTest shows.
        const bool hasDefender = trigger == DUNK || trigger == STEALS || trigger == BLOCKS;
        Check(lines, {hasDefender ? Texts{"OPLAYER", "DPLAYER"} : Texts{"OPLAYER"}, READ_EVERY_GAME, Never});
        // Words are counted by splitting at spaces before any name is filled in: "OPLAYER dunks on
        // DPLAYER" counts as four, however long the names are.
        for (const std::string& line : lines) EXPECT_LE(StringExtensions::Split(line, ' ').size(), MAX_WORDS) << line;
    }
}

}  // namespace
}  // namespace torvek::test
