/*
 * Plays out finished football games in the feed and compares the posts it writes. SetUp() gives
 * the feed a handful of texts, Play() stores a score and has the posts written, and Posts()
 * flattens them into strings. DataContainer is one shared instance, so SetUp() puts a new saver
 * and string provider in it before each test.
 */
#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/services/TranslationService.h"
#include "engine/football/match/FootballGameScore.h"
#include "engine/narrative/feed/FootballPersonaEngine.h"
#include "platform/Resources.h"
#include "tests/support/football/Teams.h"

namespace torvek::test {
namespace {

using testing::ElementsAre, testing::SizeIs;

// Football's feed on an empty slot. The coach's Herons are the visitors, and their offense has one name.
struct FootballFeedTest : testing::Test {
    void SetUp() override {
        data.DataSaver = std::make_shared<MemoryDataSaver>();
        data.DataSaver->SetCurrentGameId("test");
        data.StringProvider = std::make_shared<TranslationService>();
        // One name for the whole offense makes the random pick of players harmless, while a pick
        // from the defense would show up as "Defender".
        for (const auto& player : herons->listPlayers) player->name = player->isOffensive() ? "Abara" : "Defender";
        herons->coachName = "Brown";

        texts.listFans = {"Sue"};
        texts.listCommentators = {{3, "Dot", ""}};
        texts.listJournalists = {{7, "Gus", ""}};
        // The two flags are fromWinner and fromLoser, so the first post belongs to a loss and the
        // second to a win.
        texts.listMessagesFan = {{{.message = "PLAYER2 and PLAYER of TEAM2 lost to TEAM of COACH"}, false, true},
                                 {{.message = "won"}, true, false}};
        texts.listMessagesEndSummary = {{{.message = "{0} over {1}: a ADJSCORE SCORE"}}};
        texts.listMessagesPlayoffsEndSummary = {{{.message = "playoffs: {0}, SCORE"}}};
        texts.listTeamMessages = {{{.type = PersonaTeamSample::TYPE_WIN, .message = "HOMESCORE-AWAYSCORE"}},
                                  {{.type = PersonaTeamSample::TYPE_LOSS, .message = "Sorry, says COACH"}}};
    }

    // The Otters play at home. The last argument tells the feed which club is the coach's.
    void Play(int ottersScore, int heronsScore, bool isPlayoffs) {
        game.finalHomeTeamScore = ottersScore;
        game.finalVisitorTeamScore = heronsScore;
        feed.generateMessagesForGame(data.GetStringProvider(), game, *otters, *herons, isPlayoffs, herons->id);
    }

    // Each string is author, priority and content, as in "Sue 0 Won".
    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const PersonaMessage& post : feed.GetListMessages())
            posts.push_back(post.Author + " " + std::to_string(post.Priority) + " " + post.Content);
        return posts;
    }

    DataContainer& data = DataContainer::Instance();
    std::shared_ptr<FootballTeam> herons = football::GeneratedTeam("Northgate", "Herons");
    std::shared_ptr<FootballTeam> otters = football::GeneratedTeam("Southport", "Otters");
    FootballPersonaEngine feed;
    // Refers into feed, so it must stay declared after it.
    PersonaData& texts = feed.personaData;
    FootballGameScore game;
};

TEST_F(FootballFeedTest, ALossIsToldByTwoFansOfTheOffenseTheCommentatorAndTheClub) {
    Play(21, 17, false);
    const std::string fan = "Sue 0 Abara and Abara of the Southport Otters lost to the Northgate Herons of Brown";
    const auto posts = Posts();
    // ASSERT rather than EXPECT, because the lines below index the first three posts and must not
    // run on a shorter list.
    ASSERT_THAT(posts, SizeIs(testing::AnyOf(3, 4)));  // the club keeps quiet one time in ten
    EXPECT_EQ(posts[0], fan);
    EXPECT_EQ(posts[1], fan);
    // The winner and its points come first, and ADJSCORE becomes a word for the margin, here four
    // points.
    EXPECT_EQ(posts[2], "Dot 9 The Southport Otters over the Northgate Herons: a hard-fought 21-17");
}

TEST_F(FootballFeedTest, APlayoffWinHasTwoFansAPlayoffSummaryAndNoWordFromTheClub) {
    Play(10, 24, true);
    // The exact list can be expected because no club post, and so no chance, is involved. The
    // score turns round to put the visitors' 24 first, and "won" and "playoffs" gain a capital.
    EXPECT_THAT(Posts(), ElementsAre("Sue 0 Won", "Sue 0 Won", "Dot 9 Playoffs: the Northgate Herons, 24-10"));
}

}  // namespace
}  // namespace torvek::test
