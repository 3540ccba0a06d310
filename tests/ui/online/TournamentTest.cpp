/*
 * Drives the tournament screen against the scripted server: the standings and countdown, contest
 * games and their reports, the cached tournament and the rewarded ad. The fixture gives the server
 * a running tournament and an account that belongs to a franchise, and tests change either before
 * they open the screen. To make an open screen load again, a test goes to the contest leaderboard
 * and back, often after it has scripted the next call to fail.
 */
#include <chrono>

#include "online/DovrinService.h"
#include "platform/Clock.h"
#include "tests/ui/online/support/OnlineTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;
using Answer = FakeOnline::Answer;

class MpTournamentTest : public OnlineTest {
protected:
    MpTournamentTest() {
        server.account.FranchiseId = 1;
        server.account.isRegisteredForTournament = true;
        server.tournament.isEnabled = true;
        server.tournament.title = "Harvest Cup";
        // A day and five seconds ahead: the label starts at "1d 00:00:05", and six seconds of
        // waiting take it over the day's edge to "23:59:59".
        server.tournament.endDate = (Clock::Now() + 24h + 5s).count();
        // Listed in no particular order, and without franchise 4.
        for (const auto& [id, points, ranking] :
             std::vector<std::tuple<int, int, int>>{{3, 90, 1}, {1, 40, 3}, {0, 60, 2}}) {
            MpTournamentFranchiseRanking entry;
            entry.id = id;
            entry.points = points;
            entry.ranking = ranking;
            server.tournament.franchisePoints.push_back(entry);
        }
        DrawOpponent();
    }

    // Kept out of the constructor so that a test can still change the account, the tournament or
    // the leaderboards before the hub reads them.
    void OpenTournament() {
        OpenHub();
        Press("TournamentCard");
        ASSERT_EQ(game.Screen(), "MP/MpTournamentScreen");
    }
};

TEST_F(MpTournamentTest, ShowsTheFranchisesByIdTheTimeLeftAndTheOwnRank) {
    // A copy, so the rank and score go into the leaderboard entry and leave the account as it is.
    DovrinUser self = server.account;
    self.Rank = 12;
    self.Score = 30;
    // The own entry stands second in the list but has rank 12, so "12th" cannot come from its
    // position.
    server.leaderboards["contestPoints"] = {server.opponent, self};
    OpenTournament();

    EXPECT_EQ(game.TextOf("EndLabel"), "Ends in 1d 00:00:05");
    EXPECT_THAT(game.TextOf("OwnFranchise"), testing::HasSubstr("3rd · 40 pts"));
    EXPECT_THAT(game.TextOf("Rank"), testing::StartsWith("12th"));
    EXPECT_THAT(game.TextOf("Energy"), testing::StartsWith("2/2"));
    // Every other franchise once, the own one not again; one that the server has not listed shows nothing won.
    const std::string own = game.TextOf("OwnFranchise");
    // The cards are numbered by place on the screen and not by franchise id, so all six are
    // compared with the own one.
    for (int index = 0; index < 6; ++index) EXPECT_NE(game.TextOf("Franchise" + std::to_string(index)), own);
    EXPECT_TRUE(game.Shows("1st · 90 pts"));
    EXPECT_TRUE(game.Shows("– · 0 pts"));

    game.Wait(6'000);
    EXPECT_EQ(game.TextOf("EndLabel"), "Ends in 23:59:59");
    // The jump goes far past the end date: the label must stop at zero and not count on below it.
    // The second of waiting after it lets the label refresh.
    Clock::Advance(48h);
    game.Wait(1'000);
    EXPECT_EQ(game.TextOf("EndLabel"), "Ends in 00:00:00");
}

// Franchises level at no points are not first together, nor is a player with no contest points.
TEST_F(MpTournamentTest, NoPointsIsNoPlace) {
    for (MpTournamentFranchiseRanking& entry : server.tournament.franchisePoints) {
        entry.points = 0;
        // The server ranks them all first, so the dash has to come from the points and not from
        // the ranking.
        entry.ranking = 1;
    }
    DovrinUser self = server.account;
    self.Rank = 1;
    self.Score = 0;
    server.leaderboards["contestPoints"] = {self, server.opponent};
    OpenTournament();
    EXPECT_THAT(game.TextOf("OwnFranchise"), testing::HasSubstr("– · 0 pts"));
    EXPECT_FALSE(game.Shows("1st · 0 pts"));
    EXPECT_TRUE(game.Shows("– · 0 pts"));
    EXPECT_THAT(game.TextOf("Rank"), testing::StartsWith("–"));
}

TEST_F(MpTournamentTest, AContestGameShowsThePointsEarnedAndAFailedReportSaysSo) {
    OpenTournament();
    EXPECT_FALSE(game.CanTap("EarnedPoints"));
    Press("PlayContest");
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].call, "OnContestGamePlayed");
    game.Back();
    // The number comes from the Points field of the reply to the report, not from the game's
    // score.
    EXPECT_THAT(game.TextOf("EarnedPoints"), testing::StartsWith("12"));

    // One answer is a reply whose body is null, the other no reply at all. In both cases the
    // opponent is still served and only the report of the game fails.
    for (const Answer answer : {Answer::Null, Answer::Failure}) {
        server.Set("OnContestGamePlayed", answer);
        Press("PlayContest");
        EXPECT_EQ(game.Screen(), "MP/MpTournamentScreen");
        EXPECT_TRUE(game.Shows("The game could not be played"));
        EXPECT_TRUE(game.CanTap("PlayContest"));
        EXPECT_TRUE(HasLoggedAFailure());
    }
}

TEST_F(MpTournamentTest, WithoutAFranchiseTheScreenClosesAndARefusedReadKeepsTheCache) {
    server.account.FranchiseId = DovrinUser::NO_FRANCHISE;
    OpenHub();
    // Loaded by name, without the hub's card, to show that the screen itself turns away a player
    // who has no franchise.
    game.Screens().LoadScreen("MP/MpTournament", false);
    game.Settle();
    game.Wait(100);
    EXPECT_TRUE(game.Shows("Join a franchise first."));
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");

    server.account.FranchiseId = 1;
    // The franchise was changed on the server alone. Leaving the hub and coming back lets it read
    // the account again before the card is pressed.
    game.Tap("Leaderboards");
    game.Back();
    Press("TournamentCard");
    ASSERT_EQ(game.Screen(), "MP/MpTournamentScreen");
    // The new title tells the two sources apart: "Harvest Cup" can only be the copy kept from the
    // first read.
    server.tournament.title = "Changed Cup";
    server.Set("GetTournamentInfo", Answer::Refusal);
    game.Tap("ContestLeaderboard");
    game.Back();
    EXPECT_TRUE(game.Shows("The tournament could not be loaded"));
    EXPECT_TRUE(HasLoggedAFailure());
    EXPECT_EQ(DovrinService::GetTournamentInfo()->title, "Harvest Cup");
    EXPECT_TRUE(game.Shows("3rd · 40 pts"));
}

TEST_F(MpTournamentTest, AnAdOnTheTournamentPaysContestEnergyAndTheHubBelowIgnoresIt) {
    server.account.CanWatchTournamentAd = true;
    // The ranked ad is on offer too, so the hub underneath could also react to a finished ad. The
    // single purchase counted below shows that it does not.
    server.account.CanWatchRankedAd = true;
    OpenTournament();
    game.Run("tap WatchAd \n wait 5000");
    game.Wait(300);
    EXPECT_EQ(server.CountOf("OnEnergyItemBought"), 1);
    // The account had 2 contest energy, and the ad's 1 is added even though that goes above the 2
    // shown as full.
    EXPECT_THAT(game.TextOf("Energy"), testing::StartsWith("3/2"));
    // The fake's shop adds energy but leaves this flag set on its side, so the false seen here is
    // the client's own doing.
    EXPECT_FALSE(DovrinService::GetUserAccount()->CanWatchTournamentAd);
    EXPECT_TRUE(game.CanTap("PlayContest"));

    // A refused reward says so, and takes its cover off.
    server.account.CanWatchTournamentAd = true;
    game.Tap("ContestLeaderboard");
    game.Back();
    // The ad itself still runs to its end; it is the purchase that pays for it which is refused.
    server.Set("OnEnergyItemBought", Answer::Refusal);
    game.Run("tap WatchAd \n wait 5000");
    game.Wait(300);
    EXPECT_TRUE(game.Shows("The ad could not be played"));
    EXPECT_TRUE(game.CanTap("PlayContest"));
    EXPECT_TRUE(HasLoggedAFailure());
}

}  // namespace
}  // namespace torvek::test
