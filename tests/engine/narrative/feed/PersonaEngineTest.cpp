/*
 * Follows basketball's posts from the event that causes them to what is left after a restart.
 * FeedTest gives the feed lists of one or two texts; Play() writes the posts of a game, and
 * Posts() shows the feed as it stands. SavedPosts() restarts the game first, so only saved posts
 * appear in it. Where chance remains, a test rigs the roll or repeats until the case comes up.
 */
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/basketball/match/BasketballGameScore.h"
#include "tests/engine/narrative/feed/Newsroom.h"
#include "tests/support/Fixtures.h"
#include "tests/support/silent/SilentBasketball.h"

namespace torvek::test {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// Keeps each mail as one string with its template expanded, so a test can compare sender, subject,
// text and the news flag together.
struct Mailbox : SilentBasketballPostman {
    void SendGenericMessage(const std::string& sender, const std::string& subject, const TextTemplate& message,
                            const std::string&, bool isNews) override {
        items.push_back(sender + " / " + subject + " / " + message.Expand() + (isNews ? " / news" : " / mail"));
    }

    std::vector<std::string> items;
};

// Newsroom is a base class, so its constructor has prepared the container before SetUp() first
// calls Feed().
struct FeedTest : testing::Test, Newsroom {
    void SetUp() override {
        for (const auto& player : herons->ListPlayers) player->name = "Abara";
        // Holds a token and a choice group on purpose. Both must reach the post untouched, which
        // fails if names are filled in before the template is expanded.
        herons->coachName = "TEAM {a|b} BROWN";

        PersonaData& texts = Feed().personaData;
        texts.listFans = {"Sue"};
        texts.listCommentators = {{3, "Dot", ""}};
        texts.listJournalists = {{7, "Gus", ""}};
        // Both choices are the same word, so the group is really expanded but the result stays
        // certain.
        texts.listMessagesFan = {{{.message = "TEAM {beat|beat} TEAM2: PLAYER, PLAYER2, COACH"}, true, false},
                                 {{.message = "Oh no"}, false, true}};
        texts.listMessagesEndSummary = {{{.message = "{0} over {1}, a ADJSCORE SCORE"}}};
        texts.listMessagesPlayoffsEndSummary = {{{.message = "Playoffs: {0}, SCORE"}}};
        texts.listTeamMessages = {
            {{.type = PersonaTeamSample::TYPE_WIN, .message = "UCITY CITY NAME HOMENAME HOMESCORE AWAYNAME AWAYSCORE"}},
            {{.type = PersonaTeamSample::TYPE_LOSS, .message = "Sorry, says COACH"}}};
    }

    // The coach's Herons are the visitors.
    void Play(int ottersScore, int heronsScore, bool isPlayoffs) {
        game.finalHomeTeamScore = ottersScore;
        game.finalVisitorTeamScore = heronsScore;
        Feed().generateMessagesForGame(data.GetStringProvider(), game, *otters, *herons, isPlayoffs, herons->id);
    }

    std::vector<std::string> Posts() {
        std::vector<std::string> posts;
        for (const PersonaMessage& post : Feed().GetListMessages())
            posts.push_back(post.AuthorId + " " + post.Author + " " + std::to_string(post.Priority) + " " +
                            post.Content);
        return posts;
    }

    std::vector<std::string> SavedPosts() {
        data.RestartGame();
        return Posts();
    }

    BasketballGameScore game;
};

TEST_F(FeedTest, KeepsTheNewestPostsAndNeverWritesOverAFeedThatItHasNotRead) {
    // The third argument asks for the post to be saved. An empty id falls back on the author's
    // name, hence "Sue Sue 0 2" below, where a given "f" would show as "f Sue".
    for (int post = 1; post <= 24; ++post) Feed().addGenericMessage("Sue", std::to_string(post), true, 0, "");
    data.RestartGame();
    // The feed has not been read since the restart. Saving it in this state must not replace the
    // 24 stored posts with an empty list.
    Feed().SaveMessages();
    data.RestartGame();
    // The feed holds 24 posts, so the 25th pushes out number 1. The last argument links an
    // article, which HasKelvarArticle reports after loading.
    Feed().addGenericMessage(PersonaCommentator{7, "Gus", ""}, "25", true, 10, "link");
    Feed().addGenericMessage("Sue", "unsaved", false, 0, "f");

    const auto posts = SavedPosts();
    ASSERT_THAT(posts, SizeIs(24));
    EXPECT_EQ(posts.front(), "Sue Sue 0 2");
    EXPECT_EQ(posts.back(), "7 Gus 10 25");
    EXPECT_TRUE(Feed().GetListMessages().back().HasKelvarArticle);

    data.RestartGame();
    // Clearing also has to count for a feed not yet read: the stored posts must not return when
    // the next one is added.
    Feed().ClearMessages();
    Feed().addGenericMessage("Sue", "fresh", false, 0, "f");
    EXPECT_THAT(Posts(), ElementsAre("f Sue 0 fresh"));
}

TEST_F(FeedTest, AWinIsToldByTwoFansACommentatorAndTheClubAndNoNameIsReadAsATemplate) {
    // The club may keep quiet after a win, so the game is repeated until it speaks. Each round
    // clears the feed first, or the posts would pile up past four and the loop might never end.
    while (Posts().size() != 4) {
        Feed().ClearMessages();
        Play(99, 101, false);
    }
    const std::string fan = "f Sue 0 The Northgate Herons beat the Southport Otters: Abara, Abara, TEAM {a|b} BROWN";
    EXPECT_THAT(SavedPosts(),
                ElementsAre(fan, fan, "3 Dot 9 The Northgate Herons over the Southport Otters, a narrow 101-99",
                            herons->id + " Herons 1 NORTHGATE Northgate Herons Otters 99 Herons 101"));
}

TEST_F(FeedTest, APlayoffLossHasItsOwnWordsAndNoneFromTheClub) {
    Play(110, 90, true);
    EXPECT_THAT(SavedPosts(),
                ElementsAre("f Sue 0 Oh no", "f Sue 0 Oh no", "3 Dot 9 Playoffs: the Southport Otters, 110-90"));
}

TEST_F(FeedTest, TheClubKeepsQuietOnLowRolls) {
    // The club speaks after a win from a roll of 31 and after a loss from 11; each pair sits on
    // both sides of the limit.
    for (const auto& [isWin, roll, posts] : {std::tuple{true, 30, 0}, {true, 31, 1}, {false, 10, 0}, {false, 11, 1}}) {
        Feed().ClearMessages();
        // Nothing may draw between this and the call below, since only the next roll is rigged.
        RigD100(roll);
        Feed().addTeamMessageForGame(Feed().personaData, *herons, "Otters", "Herons", game, isWin);
        EXPECT_THAT(Posts(), SizeIs(posts)) << roll;
    }
}

TEST_F(FeedTest, ATradePostNamesWhatEachSideGives) {
    Feed().personaData.listTradeMessages = {"From TEAM: COACH_PLAYERS. From TEAM2: TEAM2_PLAYERS."};
    // TEAM is the first club and COACH_PLAYERS what it gives up. The other side's empty list is
    // worded as "future considerations" instead of leaving a gap.
    Feed().addTradeMessage(*herons, *otters, {"Abara", "Brandt"}, {});
    EXPECT_THAT(SavedPosts(), ElementsAre("7 Gus 0 From the Northgate Herons: Abara, Brandt. From the Southport "
                                          "Otters: future considerations."));
}

TEST_F(FeedTest, EveryAwardIsPostedAndMailed) {
    PersonaData& texts = Feed().personaData;
    texts.listPlayersWeekMessages = {"PLAYER of TEAM"};
    texts.listPlayersMonthMessages = {"month"};
    texts.listMvpMessages = {"best"};
    texts.listRookiePlayerYearMessages = {"rookie"};
    texts.listDpoyMessages = {"defender"};

    Mailbox inbox;
    const IStringProvider& strings = data.GetStringProvider();
    const SportsPlayer& player = *herons->ListPlayers.front();
    Feed().AddPlayerOfTheWeekMessage(strings, player, *herons, inbox);
    Feed().AddPlayerOfTheMonthMessage(strings, player, *herons, inbox);
    Feed().AddMvpMessage(strings, player, *herons, inbox);
    Feed().AddRotyMessage(strings, player, *herons, inbox);
    Feed().AddDpoyMessage(strings, player, *herons, inbox);

    // Only the weekly award goes out as news. The order follows the calls above.
    EXPECT_THAT(inbox.items,
                ElementsAre("League Newsroom / Player of the Week / <b>Abara</b> of the Northgate Herons / news",
                            "League Newsroom / Player of the Month / month / mail",
                            "League Newsroom / Most Valuable Player / best / mail",
                            "League Newsroom / Rookie of the Year / rookie / mail",
                            "League Newsroom / Defensive Player of the Year / defender / mail"));
    EXPECT_THAT(SavedPosts(), SizeIs(5));
}

TEST_F(FeedTest, APostWithoutItsMakingsIsLoggedAndTheOthersGoOut) {
    // Without players neither fan post can be written: each logs an error, and the summary, which
    // needs no player, still goes out.
    herons->ListPlayers.clear();
    Play(90, 110, true);
    EXPECT_THAT(Posts(), SizeIs(1));
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(2));

    // With every list empty, the season post and the nickname each log one error, and the feed
    // keeps its single post. The count is two again, not four, because TakeLoggedErrors() empties
    // the log.
    Feed().personaData = {};
    Feed().createNewSeasonMessage();
    EXPECT_THAT(Feed().getNicknameForPlayer(*otters->ListPlayers.front()).nickname.name, IsEmpty());
    EXPECT_THAT(Posts(), SizeIs(1));
    EXPECT_THAT(TakeLoggedErrors(), SizeIs(2));
}

TEST_F(FeedTest, NicknamesAndMoundLinesSuitThePlayer) {
    SportsPlayer& player = *herons->ListPlayers.front();
    player.personality = 2;
    // Category 0 suits anyone and 2 matches this player, so "Other" must never be drawn. Many
    // draws are made so that both fitting names turn up.
    Feed().personaData.listNicknameCategories = {
        {0, "", {{"Anyone", ""}}}, {1, "", {{"Other", ""}}}, {2, "", {{"Mine", ""}}}};
    std::set<std::string> nicknames;
    for (int draw = 0; draw < 50; ++draw) nicknames.insert(Feed().getNicknameForPlayer(player).nickname.name);
    EXPECT_THAT(nicknames, ElementsAre("Anyone", "Mine"));

    // The first number is a level of tiredness: energy 50 gives 0, 49 and 25 give 1, and 24 gives
    // 2. The second is 1 for a player whose morale is below 25, and -1 for lines not tied to that.
    // So with energy 50, morale 25 brings "fresh" and 24 brings "sad".
    Feed().personaData.listMoundVisitMessages = {{"fresh", 0, -1}, {"tired", 1, -1}, {"spent", 2, -1}, {"sad", 0, 1}};
    for (const auto& [energy, morale, line] :
         {std::tuple{24, 30, "spent"}, {25, 25, "tired"}, {49, 25, "tired"}, {50, 25, "fresh"}, {50, 24, "sad"}}) {
        player.energy = energy;
        player.morale = morale;
        EXPECT_EQ(Feed().GetMoundVisitMessage(player), line);
    }
}

}  // namespace
}  // namespace torvek::test
