/*
 * Drives baseball's recap writer from hand-built scorebooks and from games played out under fixed
 * seeds. Scorebook turns pairs of runs into a score with plays for each half-inning; OutlineRecap
 * reduces that to lead changes, game type and hotspots, and the engine writes the article from
 * such a score. Tests that need exact wording call Init first and then replace the engine's text
 * lists with a single template each, so that no draw can alter the result. The fixture works on
 * the shared data container and gives it fresh storage, strings and a persona engine factory for
 * each test.
 */
#include <gmock/gmock.h>

#include "engine/baseball/match/BaseballGame.h"
#include "engine/baseball/match/BaseballGameScore.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/core/DataContainer.h"
#include "engine/core/narrative/KelvarTeamStats.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/Require.h"
#include "engine/narrative/articles/BaseballKelvarEngine.h"
#include "engine/narrative/articles/BaseballRecap.h"
#include "engine/narrative/feed/BaseballPersonaEngine.h"
#include "platform/Entropy.h"
#include "platform/Resources.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/Teams.h"

namespace torvek::test {
namespace {

using testing::HasSubstr, testing::Not;
using Engine = BaseballKelvarEngine;

// Baseball's newspaper and feed on an empty slot, and two clubs whose games it reports.
struct BaseballRecapTest : testing::Test {
    BaseballRecapTest() {
        Resources::SetSport("baseball");
        data.DataSaver = std::make_shared<MemoryDataSaver>();
        data.DataSaver->SetCurrentGameId("test");
        data.StringProvider = std::make_shared<TranslationService>();
        data.Wiring.makePersonaEngine = [] { return std::make_shared<BaseballPersonaEngine>(); };
        home = GeneratedBaseballTeam("Northgate", "Herons");
        visitors = GeneratedBaseballTeam("Southport", "Otters");
        // Both clubs start in the same conference; the standings test moves the visitors to the
        // west for itself.
        home->conference = visitors->conference = SportsTeam::CONFERENCE_EAST;
    }

    // A half-inning in which the batting side scores `runs`, each on a single.
    std::vector<GameHit> Half(const BaseballTeam& batting, const BaseballTeam& fielding, int runs) const {
        // A half opens with the fielding side's pitcher, then holds two entries for each run and
        // three for the outs. Two runs therefore make 1 + 4 + 3 = 8 entries, and a scoreless half
        // still has 4.
        std::vector<GameHit> plays = {{fielding.listPitchers.front()->id, GameHit::PITCHING}};
        for (int run = 0; run < runs; ++run) {
            // The modulo goes round the batting order again when there are more runs than batters.
            // The same player is credited with the single and the run, so the list of batters must
            // not be empty.
            const std::string& batter = batting.listBatters.at(run % batting.listBatters.size())->id;
            plays.insert(plays.end(), {{batter, GameHit::SINGLE}, {batter, GameHit::RUN}});
        }
        // Three outs by the last batter, one of them a strikeout, close the half whatever the
        // number of runs.
        const std::string& last = batting.listBatters.back()->id;
        plays.insert(plays.end(), {{last, GameHit::OUT}, {last, GameHit::STRIKEOUT}, {last, GameHit::OUT}});
        return plays;
    }

    // Runs by inning, visitors first: {{0, 1}, {2, 0}} is 0-1 after the first and 2-1 after the second.
    BaseballGameScore Scorebook(const std::vector<std::pair<int, int>>& innings, bool homeBatsLast = true) const {
        // The constructor takes the home club first, whereas the pairs of runs have the visitors
        // first.
        BaseballGameScore score(home->id, visitors->id);
        for (std::size_t index = 0; index < innings.size(); ++index) {
            // The hit results are keyed by innings counted from 1, while the vector counts from 0.
            const int inning = static_cast<int>(index) + 1;
            const auto [visitorRuns, homeRuns] = innings[index];
            score.VisitorHitResults[inning] = Half(*visitors, *home, visitorRuns);
            // With homeBatsLast false the final inning gets no entry at all for the home side. Its
            // runs would still be added to the total below, so the last pair must then give the
            // home side 0.
            if (homeBatsLast || index + 1 < innings.size())
                score.HomeHitResults[inning] = Half(*home, *visitors, homeRuns);
            score.visitorTeamScore += visitorRuns;
            score.homeTeamScore += homeRuns;
        }
        return score;
    }

    DataContainer& data = DataContainer::Instance();
    std::shared_ptr<BaseballTeam> home;
    std::shared_ptr<BaseballTeam> visitors;
};

TEST_F(BaseballRecapTest, TheScorebookTellsWhatKindOfGameItWas) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> innings;
        int gameType;
        int leadChanges;
    };
    // Leads are followed by half-innings. In the fourth case the score, visitors first, runs 1-0,
    // 1-2, 3-2, 3-4 and, in the fifth, 6-4, which makes four changes. In the second it runs 1-0,
    // 1-1, 2-1: the lead goes back to the side that had it, so nothing is counted. Taking the
    // first lead of a game does not count either, as the lone run shows.
    const std::vector<Case> cases = {
        {"a lone run", {{0, 1}, {0, 0}, {0, 0}}, Engine::GAME_TYPE_DOMINANT, 0},
        {"a tie is no change of lead", {{1, 0}, {0, 1}, {1, 0}}, Engine::GAME_TYPE_DOMINANT, 0},
        {"the visitors bat first", {{1, 2}, {0, 0}, {0, 0}}, Engine::GAME_TYPE_CLOSE, 1},
        {"the fourth change in the fifth",
         {{1, 2}, {2, 0}, {0, 2}, {0, 0}, {3, 0}, {0, 0}},
         Engine::GAME_TYPE_BACK_FORTH,
         4},
        {"a late comeback",
         {{2, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 3}},
         Engine::GAME_TYPE_RALLY,
         1},
        {"a level score broken late",
         {{2, 2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 1}},
         Engine::GAME_TYPE_GENERIC,
         1},
    };
    for (const Case& test : cases) {
        // The clubs are passed as home and visitors whoever won; getArticleAboutGame, by contrast,
        // is given the winner and then the loser.
        const RecapOutline outline = OutlineRecap(Scorebook(test.innings), *home, *visitors);
        EXPECT_EQ(outline.gameData.leadChanges, test.leadChanges) << test.what;
        EXPECT_EQ(outline.gameData.gameType, test.gameType) << test.what;
    }
}

TEST_F(BaseballRecapTest, TheVisitorsNinthCountsWhenTheHomeSideNeedNotBat) {
    // The home side leads 1-0 until the visitors score twice in the ninth, and the scorebook ends
    // there without a home half. The outline must not skip an inning that only one side has batted
    // in.
    const RecapOutline comeback = OutlineRecap(
        Scorebook({{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {2, 0}}, false), *home, *visitors);
    EXPECT_EQ(comeback.gameData.visitorScore, 2);
    EXPECT_EQ(comeback.gameData.leadChanges, 1);
    // An assertion that stops the test, because the lines after it index the second hotspot.
    ASSERT_EQ(comeback.hotspots.size(), 2u);
    EXPECT_EQ(comeback.hotspots[1].inning, 9);
    EXPECT_FALSE(comeback.hotspots[1].isHomeTeam);
    EXPECT_TRUE(comeback.hotspots[1].isTakingLeadInning());
}

TEST_F(BaseballRecapTest, ExtraInningsAreAGameTypeOfTheirOwn) {
    std::vector<std::pair<int, int>> innings(11, {0, 0});
    // Indexes are one below the inning. The score goes 1-0, 1-2, level at 2-2 in the sixth, and
    // 3-2 in the eleventh, so the lead changes hands too, yet the extra innings decide the type.
    innings[0] = {1, 0};
    innings[1] = {0, 2};
    innings[5] = {1, 0};
    innings[10] = {1, 0};
    EXPECT_EQ(OutlineRecap(Scorebook(innings), *home, *visitors).gameData.gameType, Engine::GAME_TYPE_EXTRA_INNING);
}

// With one template a list, the standings read the number that they print.
TEST_F(BaseballRecapTest, TheStandingsSayGameOrGamesByThePrintedNumber) {
    Engine paper;
    paper.Init();
    KelvarData& texts = paper.kelvarData;
    texts.articleConclusions = {{{.text = "End.", .type = -1}}};
    // The template marked false is printed for the winner, who leads, and the one marked true for
    // the loser, who trails.
    texts.articleConclusionsStanding = {{{.text = "TEAM lead by LEAD GAME."}, false},
                                        {{.text = "TEAM are GB GAME back."}, true}};
    visitors->conference = SportsTeam::CONFERENCE_WEST;
    const BaseballGameScore score = Scorebook({{0, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    const PersonaCommentator gus{3, "Gus", ""};

    // Builds the article for one pair of numbers and returns its ending alone. GAME has to agree
    // with the number in its own line: 1 gives "game", while 0 and 2 give "games".
    const auto conclusion = [&](int lead, int gb) {
        const KelvarTeamStats leader{.wins = 10, .loses = 2, .rank = 1, .gb = 0, .lead = lead};
        const KelvarTeamStats chaser{.wins = 5, .loses = 7, .rank = 4, .gb = gb, .lead = 0, .firstRankedTeam = home};
        const std::string body =
            paper.getArticleAboutGame(gus, score, *home, *visitors, leader, chaser, false, false, false);
        // The article's ending starts at the marker put into articleConclusions. Were it absent,
        // rfind would return npos and substr would throw, so the test could not pass by accident.
        return body.substr(body.rfind("End."));
    };
    EXPECT_EQ(conclusion(1, 1),
              "End.\n<b>The Northgate Herons</b> lead by 1 game.\n<b>The Southport Otters</b> are 1 game back.");
    EXPECT_EQ(conclusion(0, 2),
              "End.\n<b>The Northgate Herons</b> lead by 0 games.\n<b>The Southport Otters</b> are 2 games back.");
}

TEST_F(BaseballRecapTest, PlayedGamesGetCleanRecapsFromTheShippedTexts) {
    Engine paper;
    paper.Init();
    const PersonaCommentator gus{3, "Gus", ""};
    // Seeding before each game makes a failure repeatable from the seed. The flags passed below
    // vary with it: seed 1 sets none, 2 only the last, 3 only the first, and 6 all of them.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Entropy::Seed(seed);
        BaseballGame game(home, visitors);
        game.PlayToEnd();
        BaseballGameScore score(home->id, visitors->id);
        score.initFromGame(&game);
        // The id is assigned once the score has been filled from the game, and the article is
        // later looked up by that same id.
        score.id = "game" + std::to_string(seed);
        const bool isHomeWinner = score.homeTeamScore > score.visitorTeamScore;
        const BaseballTeam& winner = isHomeWinner ? *home : *visitors;
        const BaseballTeam& loser = isHomeWinner ? *visitors : *home;
        const KelvarTeamStats leader{.wins = 3, .loses = 1, .rank = 1, .lead = 1};
        const KelvarTeamStats chaser{.wins = 2, .loses = 2, .rank = 2, .gb = 1, .firstRankedTeam = home};

        const std::string body = paper.getArticleAboutGame(gus, score, winner, loser, leader, chaser, seed % 3 == 0,
                                                           seed % 6 == 0, seed % 2 == 0);
        const auto article = Require(paper.GetArticleById(score.id), "recap");
        // Headline and body are searched for anything left unfilled: an open brace, a gap of two
        // blank lines, or a token. The search respects case, so an ordinary "game" or "run" in the
        // prose does not trip it.
        for (const std::string& text : {article.Title, body}) {
            EXPECT_FALSE(text.empty()) << seed;
            EXPECT_THAT(text, Not(HasSubstr("{"))) << text;
            EXPECT_THAT(text, Not(HasSubstr("\n\n\n"))) << text;
            for (const char* token :
                 {"PITCHER", "BATTER", "TEAM", "GAME", "RUN", "INNING", "SCORE", "CITY", "HEA", "OWN"})
                EXPECT_THAT(text, Not(HasSubstr(token))) << text;
        }
        EXPECT_EQ(article.Content, body);
    }
}

TEST_F(BaseballRecapTest, AGameOfAnotherSportGetsNoRecap) {
    Engine paper;
    paper.Init();
    // A score of the wrong sport is refused with an empty text and one logged error, not with an
    // exception.
    BasketballGameScore other;
    const KelvarTeamStats stats;
    EXPECT_EQ(paper.getArticleAboutGame({1, "Gus", ""}, other, *home, *visitors, stats, stats, false, false, false),
              "");
    EXPECT_EQ(TakeLoggedErrors().size(), 1u);
}

TEST_F(BaseballRecapTest, TheLeagueArticlesNameEachPlayerWithHisPositionAndClub) {
    Engine paper;
    paper.Init();
    KelvarData& texts = paper.kelvarData;
    // Both kinds of yearly article get the same title and message, so one expected text serves for
    // both in the loop below.
    texts.listPositionPlayersYearTitles = texts.listDefendersYearTitles = {{{.message = "Best"}}};
    texts.listPositionPlayersYearMessages = texts.listDefendersYearMessages = {{{.message = "BATTERS"}}};
    texts.listAllStarTitles = {{{.message = "Stars in CITY"}}};
    // PITCHERS2 is left out, as the second side has no pitchers. Each roster token brings its own
    // line break, which is why the three stand side by side.
    texts.listAllStarMessages = {
        {{.message = "ACAPTAIN/LCAPTAIN COACH1/COACH2 SCORE WINNER CITY\nBATTERS1PITCHERS1BATTERS2"}}};
    const PersonaCommentator gus{3, "Gus", ""};
    const auto shortstop = home->getBatterByPosition("SS");
    const auto starter = visitors->listPitchers.front();
    // Names and positions are set before the pairs of club and player are built from them.
    shortstop->name = "Abara";
    shortstop->nickname = "Ace";
    shortstop->preferedPosition = "SS";
    starter->name = "Quade";
    const std::vector<TeamAndPlayer> winners = {{*home, *shortstop}, {*visitors, *starter}};
    const std::string lines = "<b>Shortstop:</b> Abara \"Ace\" from Northgate\n<b>Starter:</b> Quade from Southport\n";

    for (const std::string& linkId : {paper.createArticleAboutPositionPlayersOfYear(gus, winners, {}, {}),
                                      paper.CreateArticleAboutDefendersOfYear(gus, winners)}) {
        const auto article = paper.GetArticleById(linkId);
        ASSERT_NE(article, nullptr);
        EXPECT_EQ(article->Content, lines);
    }

    // Baseball writes nothing through the generic all-star method; its own, spelled with a capital
    // C, takes rosters split into batters and pitchers as well as a finished score, winner and
    // city.
    EXPECT_EQ(paper.createArticleAboutAllStarGame(gus, winners, winners, "Ann", "Bo"), "");
    const std::string allStars = paper.CreateArticleAboutAllStarGame(
        gus, {.batters = {winners[0]}, .pitchers = {winners[1]}, .coachName = "Ann"},
        {.batters = {winners[1]}, .pitchers = {}, .coachName = "Bo"}, "5-4", "Old Guard", "Eastport");
    const auto article = paper.GetArticleById(allStars);
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->Title, "Stars in Eastport");
    EXPECT_EQ(article->Content,
              "Abara/Quade Ann/Bo 5-4 Old Guard Eastport\nAbara \"Ace\" from Northgate\n"
              "Quade from Southport\nQuade from Southport\n");
    // Three articles with a teaser each, and nothing for the generic all-star game.
    EXPECT_EQ(data.GetPersonaEngine().GetListMessages().size(), 3u);
}

}  // namespace
}  // namespace torvek::test
