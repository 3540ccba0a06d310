/*
 * Checks how football's articles differ in layout and content from those of the other sports. Each
 * test swaps the engine's text lists for one bare template, has an article created, and reads it
 * back by the link id that the create method returned. The comparison is with the whole stored
 * text, so spacing, line breaks and markup count.
 */
#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/Require.h"
#include "engine/narrative/articles/FootballKelvarEngine.h"
#include "engine/narrative/feed/FootballPersonaEngine.h"
#include "tests/support/football/Teams.h"

namespace torvek::test {
namespace {

struct FootballArticlesTest : testing::Test {
    // The engine, clubs and players are members and already exist when this runs, so the nickname
    // can be set here.
    void SetUp() override {
        data.DataSaver = std::make_shared<MemoryDataSaver>();
        data.DataSaver->SetCurrentGameId("test");
        data.StringProvider = std::make_shared<TranslationService>();
        data.Wiring.makePersonaEngine = [] { return std::make_shared<FootballPersonaEngine>(); };
        paper.Init();
        ace->nickname = "Ace";
    }

    // A list of one sample leaves the engine no choice of text.
    static std::vector<PersonaKelvarSample> Only(std::string text) { return {{{.message = std::move(text)}}}; }

    KelvarArticle Read(const std::string& linkId) { return Require(paper.GetArticleById(linkId), "article"); }

    DataContainer& data = DataContainer::Instance();
    FootballKelvarEngine paper;
    // Refers into paper and so has to be declared after it.
    KelvarData& texts = paper.kelvarData;
    const PersonaCommentator gus{12, "Gus", ""};
    std::shared_ptr<FootballTeam> herons = football::GeneratedTeam("Northgate", "Herons");
    std::shared_ptr<FootballTeam> otters = football::GeneratedTeam("Southport", "Otters");
    std::shared_ptr<FootballPlayer> ace =
        football::GeneratedPlayer(FootballPlayer::POSITION_QUATERBACK, SportsPlayer::PLAYER_LEVEL_NORMAL, "Brandt");
    std::shared_ptr<FootballPlayer> kicker =
        football::GeneratedPlayer(FootballPlayer::POSITION_KICKER, SportsPlayer::PLAYER_LEVEL_NORMAL, "Easton");
};

TEST_F(FootballArticlesTest, PowerRankingsAreNumberedWithoutAStopAndMarkNobody) {
    texts.listPowerRankingsTitles = Only("CITY leads");
    texts.listPowerRankingsMessages = Only("Hail TEAM.");
    auto third = football::GeneratedTeam("Eastmoor", "Larks");
    // Numbers follow the order of the list, and its first club fills CITY and TEAM. The Herons' id
    // is passed as the coach's club, yet their line stays without bold type.
    const KelvarArticle article =
        Read(paper.createArticleAboutPowerRankings(gus, {*otters, *herons, *third}, herons->id));
    EXPECT_EQ(article.Title, "Southport leads");
    EXPECT_EQ(article.Content,
              "Hail the Southport Otters.\n\n1 Southport Otters\n2 Northgate Herons\n3 Eastmoor Larks\n");
}

TEST_F(FootballArticlesTest, TheAllStarGameHasOneRosterAndNoScore) {
    // PLAYERS brings the first side only: the kicker of the second is passed in but does not
    // appear.
    texts.listAllStarMessages = Only("PLAYERS COACH1 COACH2");
    const std::string content =
        Read(paper.createArticleAboutAllStarGame(gus, {{*herons, *ace}}, {{*otters, *kicker}}, "Ann", "Bo")).Content;
    EXPECT_EQ(content, "Brandt\"Ace\" from Northgate<br/> Ann Bo");
    EXPECT_TRUE(paper.GetArticleById("nothing") == nullptr);
}

TEST_F(FootballArticlesTest, ThePlayersOfTheYearGoByTheirOwnPositionWithTheNicknameAfterTheLine) {
    texts.listPositionPlayersYearMessages = Only("BATTERS");
    // The two trailing lists are empty, so the position titles must come from the players
    // themselves.
    const std::string content =
        Read(paper.createArticleAboutPositionPlayersOfYear(gus, {{*herons, *ace}, {*otters, *kicker}}, {}, {})).Content;
    EXPECT_EQ(content, "<b>Quarterback:</b> Brandt from Northgate \"Ace\"\n<b>Kicker:</b> Easton from Southport\n");
    EXPECT_EQ(data.GetPersonaEngine().GetListMessages().size(), 1u);  // the teaser
}

}  // namespace
}  // namespace torvek::test
