/*
 * Checks the leaderboard screen and the profile card with boards and account values placed on the
 * fake server. A test fills a board under its name before it opens the screen, mostly with rows
 * whose tag and score follow from their rank. The profile tests change the account and then make
 * the hub read it again before they open the card. Layout is checked at a phone's and a tablet's
 * size.
 */
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

class MpLeaderboard : public OnlineTest {
protected:
    // Derives the row from its rank, so that rows can be told apart and a better place has more
    // points: rank 10 gives the tag TAG1010 and 1990 points. Without further arguments the row has
    // no franchise and no king's title.
    DovrinUser Entry(int rank, int franchiseId = DovrinUser::NO_FRANCHISE, bool isKing = false) {
        DovrinUser user = MakeOpponent("TAG" + std::to_string(1000 + rank), CoachTeamId());
        user.Rank = rank;
        user.Score = 2000 - rank;
        user.FranchiseId = franchiseId;
        user.IsKing = isKing;
        user.PlayerLevel = 3;
        user.LeagueIndex = 3;
        return user;
    }

    // The index is the position on the board from zero, not the rank: with ranks 1, 2, 10 and 11,
    // Row(2) is the tenth place.
    std::string Row(int index) { return game.TextOf("Entry" + std::to_string(index)); }
};

TEST_F(MpLeaderboard, ShowsRanksChipsAndTrophiesAndOpensAnEntrysCard) {
    auto& board = server.leaderboards["elo"];
    // The ranks lie on both sides of a limit: 1 and 2 get a medal instead of a number, 10 and 11
    // show theirs. Franchise 42 is the unknown one.
    board = {Entry(1, 3, true), Entry(2), Entry(10, 42), Entry(11)};
    // Markup in a team's name has to appear as typed, brackets included, and not turn the text
    // bold.
    board[1].TeamName = "<b>Bold</b>";
    OpenHub();
    game.Tap("Leaderboards");
    ASSERT_EQ(game.Screen(), "MP/MpBackendLeaderboardScreen");
    EXPECT_TRUE(game.Shows("Elo ranking"));

    // The king of franchise 3 gets its chip first, then the title; an unknown franchise gets none.
    EXPECT_THAT(Row(0), testing::HasSubstr("Voltage Crew King"));
    EXPECT_THAT(Row(1), testing::HasSubstr("<b>Bold</b>"));
    EXPECT_THAT(Row(2), testing::StartsWith("10 "));
    EXPECT_THAT(Row(2), testing::Not(testing::HasSubstr("Voltage")));
    EXPECT_THAT(Row(3), testing::StartsWith("11 "));
    EXPECT_THAT(Row(0), testing::Not(testing::StartsWith("1 ")));  // a medal stands in for the first three

    game.Tap("Entry0");
    EXPECT_TRUE(game.Shows("TAG1001"));
    EXPECT_TRUE(game.Shows("Gold"));
    game.Tap("CloseProfile");

    // Coming back from above reads the same board again.
    EXPECT_EQ(server.CountOf("GetLeaderboardData"), 1);
    game.Tap("Entry0");
    game.Tap("CloseProfile");
}

// A place with a trophy and one without hold their points in one column; the trophy is explained, and the coach's
// own row is marked.
TEST_F(MpLeaderboard, PointsStandInOneColumnAndTheCoachsRowIsMarked) {
    auto& board = server.leaderboards["elo"];
    // Places 9 and 10 have a trophy, 11 and 12 have none, so each comparison of right edges below
    // pairs one of each kind.
    board = {Entry(9), Entry(10), Entry(11), Entry(12)};
    // Only the tag makes this row the coach's own.
    board[2].gamerTag = server.gamerTag;
    OpenHub();
    game.Tap("Leaderboards");
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        SCOPED_TRACE(width);
        game.Resize(width, height);
        EXPECT_DOUBLE_EQ(game.BoxOf("Entry1Value").Right(), game.BoxOf("Entry2Value").Right());
        EXPECT_DOUBLE_EQ(game.BoxOf("Entry0Value").Right(), game.BoxOf("Entry3Value").Right());
    }
    EXPECT_TRUE(game.Shows("The trophy marks the 10 best places"));
    // Row 3 has no trophy either, so the difference comes from the marking; rows 1 and 3 being
    // alike shows that a trophy does not change the fill.
    EXPECT_NE(game.PropertyOf("Entry2", "fill"), game.PropertyOf("Entry3", "fill"));
    EXPECT_EQ(game.PropertyOf("Entry1", "fill"), game.PropertyOf("Entry3", "fill"));
}

TEST_F(MpLeaderboard, EveryClubsNameReadsWholeOnAPhoneAndATablet) {
    auto& board = server.leaderboards["elo"];
    const std::vector<std::pair<std::string, std::string>> clubs{{"Phoenix", "Scorpions"},
                                                                 {"Minneapolis", "Narwhals"},
                                                                 {"Kansas City", "Flamingos"},
                                                                 {"Salt Lake City", "Thunderbirds of the Wasatch"}};
    for (const auto& [city, name] : clubs) {
        // The board's size before the row is added gives its rank, 1 to 4. Only the first row
        // finds the board empty and becomes king, so its long line has to fit a title too.
        board.push_back(Entry(static_cast<int>(board.size()) + 1, 3, board.empty()));
        board.back().TeamCity = city;
        board.back().TeamName = name;
    }
    OpenHub();
    game.Tap("Leaderboards");
    for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
        SCOPED_TRACE(width);
        game.Resize(width, height);
        EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            EXPECT_THAT(Row(static_cast<int>(i)), testing::HasSubstr("The " + clubs[i].first + " " + clubs[i].second));
        }
    }
}

TEST_F(MpLeaderboard, AnEmptyBoardIsNoErrorAndAFailedOneClosesTheScreen) {
    OpenHub();
    // No test data was put on this board, so the reply is a list without entries: the screen stays
    // open and says so.
    game.Tap("ContestLeaderboard");
    EXPECT_EQ(game.Screen(), "MP/MpBackendLeaderboardScreen");
    EXPECT_TRUE(game.Shows("Nobody is ranked yet."));
    game.Back();

    // Here a null answer counts as a failure too, unlike an empty list. Each round ends on the
    // hub, from where the next one can tap again.
    for (const Answer answer : {Answer::Null, Answer::Failure}) {
        server.Set("GetLeaderboardData", answer);
        game.Tap("Leaderboards");
        EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
        EXPECT_TRUE(game.Shows("The server could not be reached."));
        EXPECT_TRUE(HasLoggedAFailure());
    }
}

class MpProfile : public OnlineTest {
protected:
    // Changes the account on the server, then visits the leaderboards so that the hub asks for it
    // again on the way back; otherwise the card would show the earlier values. It needs the open
    // hub and leaves the card open for the caller to close.
    void ShowOwnCard(int level, int played) {
        server.account.PlayerLevel = level;
        server.account.MpTotalGamesPlayed = played;
        game.Tap("Leaderboards");
        game.Back();
        game.Tap("Profile");
    }
};

TEST_F(MpProfile, TheNextRankFollowsTheOperatorsThresholds) {
    server.titleData["mp_ranks"] = "[10, 30, 60, 60]";
    // A rank of -1 is no place in the world, so the card must leave that line out.
    server.account.WorldwideRank = -1;
    server.account.Wins = 9;
    server.account.Loses = 3;
    server.account.ContestTitles = 2;
    Reload();
    OpenHub();
    // Level 1 uses the first threshold: 10 less 4 games leaves 6, and 10 less 9 leaves 1, in the
    // singular. Level 2 uses the second: 30 less 16 leaves 14. Level 4 is the last in the list,
    // and 0 and 9 lie outside it, so no next rank is named.
    const std::vector<std::tuple<int, int, std::string>> cases{
        {1, 4, "6 games to the next rank"},
        {1, 9, "1 game to the next rank"},
        {2, 16, "14 games to the next rank"},
        {4, 60, ""},  // equal thresholds: no division by nothing
        {0, 3, ""},
        {9, 3, ""},
    };
    for (const auto& [level, played, label] : cases) {
        SCOPED_TRACE(level);
        ShowOwnCard(level, played);
        EXPECT_EQ(game.Shows("to the next rank"), !label.empty());
        if (!label.empty()) {
            EXPECT_TRUE(game.Shows(label));
        }
        // 9 wins in 12 games are 0.750.
        EXPECT_TRUE(game.Shows("9-3 (0.750)"));
        EXPECT_TRUE(game.Shows("×2"));
        EXPECT_FALSE(game.Shows("World"));
        game.Tap("CloseProfile");
    }
}

TEST_F(MpProfile, NoTitleIsSaidInWords) {
    server.account.ContestTitles = 0;
    Reload();
    OpenHub();
    ShowOwnCard(1, 4);
    EXPECT_TRUE(game.Shows("None yet"));
    EXPECT_FALSE(game.Shows("×0"));
}

}  // namespace
}  // namespace torvek::test
