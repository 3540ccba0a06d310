/*
 * Covers the article behaviour seen through basketball's engine: saving under a link, filling
 * templates, announcing on the feed, and refusing to write when something is lacking. Most tests
 * put a single template into the engine's lists, create an article and read it back by the
 * returned link id. An empty link id means that no article was made. Where randomness decides the
 * outcome, the draws are rigged to match the order in which the engine makes them.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/core/narrative/KelvarTeamStats.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/Stadium.h"
#include "engine/narrative/articles/BasketballKelvarEngine.h"
#include "tests/engine/narrative/feed/Newsroom.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

using testing::IsEmpty, testing::SizeIs;

struct ArticlesTest : testing::Test, Newsroom {
    void SetUp() override {
        paper.Init();
        brandt->nickname = "Soup";
    }

    static std::vector<PersonaKelvarSample> Only(std::string text) { return {{{.message = std::move(text)}}}; }

    KelvarArticle Read(const std::string& linkId) { return Require(paper.GetArticleById(linkId), "article"); }

    BasketballKelvarEngine paper;
    // An alias into paper, which must therefore be declared first.
    KelvarData& texts = paper.kelvarData;
    const PersonaCommentator gus{12, "Gus", ""};
    // The name contains the token EAST on purpose: a name that has been filled in must not be
    // searched for tokens again.
    std::shared_ptr<BasketballPlayer> easton = GeneratedPlayer(BasketballPlayer::POSITION_SG, 1, "EASTON");
    std::shared_ptr<BasketballPlayer> brandt = GeneratedPlayer(BasketballPlayer::POSITION_PG, 1, "Brandt");
};

TEST_F(ArticlesTest, EachIsSavedUnderItsOwnLinkWithOnlyPlainGroupsOfItsBodyDrawn) {
    // Equal alternatives make the drawn group predictable. The title keeps its braces, and so does
    // the group in the body that holds a digit and an apostrophe.
    const std::string first = paper.CreateArticleAboutDraftRankings(gus, "A {b|b}", "{fine|fine} {1st|it's}");
    const std::string second = paper.CreateArticleAboutDraftRankings(gus, "Other", "");

    EXPECT_EQ(Read(first).Title, "A {b|b}");
    EXPECT_EQ(Read(first).Content, "fine {1st|it's}");
    EXPECT_EQ(Read(first).AuthorId, "j12");
    EXPECT_EQ(Read(second).Title, "Other");
    EXPECT_EQ(paper.GetArticleById("unknown"), nullptr);
    EXPECT_THAT(Feed().GetListMessages(), IsEmpty());
}

TEST_F(ArticlesTest, PowerRankingsNameTheLeaderAndMarkTheCoachTeam) {
    texts.listPowerRankingsTitles = Only("CITY leads");
    texts.listPowerRankingsMessages = Only("Hail TEAM.");
    // A club's name may itself look like a token or a choice group and has to reach the article
    // unchanged.
    herons->name = "A-TEAM {x|y}";

    const KelvarArticle article = Read(paper.createArticleAboutPowerRankings(gus, {*otters, *herons}, herons->id));
    EXPECT_EQ(article.Title, "Southport leads");
    EXPECT_EQ(article.Content, "Hail the Southport Otters.\n\n1. Southport Otters\n<b>2. Northgate A-TEAM {x|y}</b>\n");
}

// The headline and the body are drawn first, then the score.
TEST_F(ArticlesTest, TheAllStarGameHasAWinnerEvenOnEqualDraws) {
    texts.listAllStarTitles = Only("First");
    // A second title makes the headline a real draw between 0 and 1.
    texts.listAllStarTitles.push_back(Only("Second").front());
    texts.listAllStarMessages = Only("WEST EAST WCAPTAIN ECAPTAIN COACH1 COACH2 SCORE WINNER");
    const auto reportOn = [&](int westScore, int eastScore) {
        // The condition repeats the engine's draws in order: title, body, west score, east score.
        // The && keeps that order, and the article must be created straight after it. A further
        // draw in the engine would shift the scores.
        RigDraws([&] {
            return RandomExtension::NextInt(1) == 1 && RandomExtension::NextInt(0) == 0 &&
                   RandomExtension::NextInt(100, 140) == westScore && RandomExtension::NextInt(100, 140) == eastScore;
        });
        return Read(paper.createArticleAboutAllStarGame(gus, {{*herons, *easton}}, {{*otters, *brandt}}, "Ann", "Bo"));
    };
    const std::string sides = "EASTON from Northgate<br/> Brandt\"Soup\" from Southport<br/> EASTON Brandt Ann Bo ";
    // Equal draws of 120 give the west one point more, hence 121-120. With 100 against 140 the
    // winner's score still comes first, and the east's captain is named.
    for (const auto& [west, east, result] : {std::tuple(120, 120, "121-120 EASTON"), {100, 140, "140-100 Brandt"}}) {
        const KelvarArticle article = reportOn(west, east);
        EXPECT_EQ(article.Title, "Second");
        EXPECT_EQ(article.Content, sides + result);
    }
}

TEST_F(ArticlesTest, ThePlayersOfTheYearAreAnnouncedOnTheFeed) {
    texts.listPositionPlayersYearMessages = Only("BATTERS");
    const std::string linkId = paper.createArticleAboutPositionPlayersOfYear(
        gus, {{*herons, *easton}, {*otters, *brandt}}, {}, {"Point", "Wing"});

    EXPECT_EQ(Read(linkId).Content,
              "<b>Wing:</b> EASTON from Northgate\n<b>Point:</b> Brandt from Southport \"Soup\"\n");
    const auto posts = Feed().GetListMessages();
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts[0].GamescoreId, linkId);
    EXPECT_EQ(posts[0].Content, Read(linkId).Title);
    EXPECT_EQ(posts[0].Priority, 10);
}

TEST_F(ArticlesTest, StadiumAwardsGoToTheRightBuildings) {
    texts.listStadiumAwardsMessages = Only("FAMILY SHOPPING FOOD ATTENDANCE");
    // The template names the awards in the reverse order of the arguments, so two buildings
    // swapped would show up in the text.
    const std::string linkId = paper.createArticleAboutStadiumAwards(gus, Stadium("", "Full"), Stadium("", "Tasty"),
                                                                     Stadium("", "Dear"), Stadium("", "Kind"));
    EXPECT_EQ(Read(linkId).Content, "Kind Dear Tasty Full");
}

TEST_F(ArticlesTest, AnArticleWithoutItsMakingsIsLoggedAndSkipped) {
    // Each of three gaps costs the article and logs one error: no clubs to rank, no players on the
    // second side, and no titles to draw from.
    EXPECT_EQ(paper.createArticleAboutPowerRankings(gus, {}, ""), "");
    EXPECT_EQ(paper.createArticleAboutAllStarGame(gus, {{*herons, *easton}}, {}, "Ann", "Bo"), "");
    texts.listPositionPlayersYearTitles.clear();
    EXPECT_EQ(paper.createArticleAboutPositionPlayersOfYear(gus, {}, {}, {}), "");
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(3));

    const KelvarTeamStats stats;
    // A basketball recap asked of this engine is a programming error and throws instead of being
    // logged.
    EXPECT_THROW(
        paper.getArticleAboutGame(gus, BasketballGameScore(), *herons, *otters, stats, stats, false, false, false),
        std::logic_error);
}

}  // namespace
}  // namespace torvek::test
