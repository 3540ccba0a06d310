/*
 * Exercises the online hub from its cards and buttons down to the calls that reach the fake
 * server: the account, ranked, contest and friendly games, the tournament and the energy ad. A
 * test prepares the server's data or its way of answering, opens the hub, presses a button and
 * compares the screen with the server's record of calls and with the data cached in DovrinService.
 * A trip to the leaderboards and back makes the hub read the account again, which is how later
 * changes are brought in. After a refused or failed call the cached data must stand and the
 * buttons must work again.
 */
#include <QString>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/DovrinService.h"
#include "online/models/ServerReply.h"
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

class MpDashboard : public OnlineTest {
protected:
    // Gives the coach's team of the loaded season itself, not a copy, so a test can change it
    // before the hub is drawn or compare it before and after a game.
    static std::shared_ptr<BasketballTeam> CoachTeam() {
        const auto season = BasketballDataContainer::Instance().GetSeason();
        return season->getTeamById(DataContainer::Instance().getPlayerTeamId());
    }
};

TEST_F(MpDashboard, ShowsTheAccountAsTheServerHasItNow) {
    server.account.Elo = 1337;
    server.account.LeagueIndex = 2;
    server.account.DivisionIndex = 3;
    server.account.Energy = 4;
    OpenHub();
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    // The space after the digit keeps an energy of 40 from passing as 4.
    EXPECT_THAT(game.TextOf("RankedEnergy"), testing::StartsWith("4 "));
    EXPECT_TRUE(game.Shows("1337 pts"));
    // League index 2 is turned into a name, while division index 3 is shown as the number it is.
    EXPECT_TRUE(game.Shows("Elite · Division 3"));
    EXPECT_EQ(DovrinService::GetUserAccount()->Elo, 1337);
    EXPECT_TRUE(game.CanTap("FranchiseCard"));
    EXPECT_FALSE(game.CanTap("TournamentCard"));
    EXPECT_FALSE(game.CanTap("LiveEventCard"));

    // A league past any that a server's settings can name refuses the reply: the hub still draws, with the account it
    // had.
    server.account.LeagueIndex = ServerReply::MOST_LEAGUE + 1;
    game.Tap("Leaderboards");
    game.Back();
    EXPECT_TRUE(game.Shows("Elite · Division 3"));
    EXPECT_EQ(DovrinService::GetUserAccount()->LeagueIndex, 2);
    EXPECT_TRUE(HasLoggedAFailure());

    // One that the game has no name for, as a server of more leagues sends, is taken, and shows no name.
    server.account.LeagueIndex = 9;
    game.Tap("Leaderboards");
    game.Back();
    EXPECT_EQ(DovrinService::GetUserAccount()->LeagueIndex, 9);
    EXPECT_FALSE(game.Shows("Elite"));
    EXPECT_TRUE(game.Shows("1337 pts"));
}

// Whichever way the server counts its divisions, a change says whether it went up or down, by the Elo.
TEST_F(MpDashboard, AChangeOfDivisionSaysWhetherItIsUpOrDown) {
    server.account.Elo = 1200;
    server.account.LeagueIndex = 0;
    server.account.DivisionIndex = 3;
    OpenHub();
    EXPECT_EQ(game.TextOf("League"), "Rookie · Division 3");
    // On the first visit there is no earlier standing to compare with, so no change is announced.
    EXPECT_FALSE(game.Shows("Down from"));

    // Each row holds Elo, league, division and the expected text, and is judged against what the
    // rows before it left. From 1200 to 1185 is a fall, although the division number drops from 3
    // to 2; from 1185 to 1262 is a rise, into the next league. The order of the rows therefore
    // matters.
    const std::vector<std::tuple<int, int, int, std::string>> cases{
        {1185, 0, 2, "Down from Rookie · Division 3"},
        {1185, 0, 2, "Down from Rookie · Division 3"},  // still said on the way back, nothing having moved since
        {1262, 1, 1, "Up from Rookie · Division 2"},
    };
    for (const auto& [elo, league, division, said] : cases) {
        SCOPED_TRACE(said);
        server.account.Elo = elo;
        server.account.LeagueIndex = league;
        server.account.DivisionIndex = division;
        game.Tap("Leaderboards");
        game.Back();
        EXPECT_EQ(game.TextOf("LeagueChange"), said);
    }
}

TEST_F(MpDashboard, TheLongestCoachAndGamerTagReadWholeOnAPhoneAndATablet) {
    const std::string tag = "LONGESTGAMERTAGTHESERVERWILLTAKE";
    // Guards the literal above: a tag shortened by a later edit would no longer test the longest
    // case.
    ASSERT_EQ(tag.size(), 32u);
    CoachTeam()->coachName = "Maximiliana Okonkwo-Ray";
    server.account.gamerTag = tag;
    server.account.TeamCity = "Westchester Heights";
    server.account.TeamName = "Thunderbirds Of The Nort";
    OpenHub();
    // The hub is measured first, then the profile. The profile is opened once, at the tablet size
    // left by the first round, and stays open while the window shrinks to the phone and grows
    // again.
    for (const bool onProfile : {false, true}) {
        if (onProfile) game.Tap("Profile");
        for (const auto& [width, height] : {std::pair{390, 844}, {820, 1180}}) {
            SCOPED_TRACE(std::to_string(width) + (onProfile ? " on the profile" : ""));
            game.Resize(width, height);
            EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
            EXPECT_EQ(game.TextOf(onProfile ? "ProfileGamerTag" : "GamerTag"), tag);
        }
    }
    EXPECT_TRUE(game.Shows("The Westchester Heights Thunderbirds Of The Nort"));
    game.Tap("CloseProfile");
    EXPECT_EQ(game.TextOf("CoachName"), "Maximiliana Okonkwo-Ray");
}

TEST_F(MpDashboard, ARankedGamePlaysACopyOfTheCoachTeamReportsTheScoresAndShowsTheResult) {
    // The whole team is kept as text, so a change that the game made to any field written there
    // would show in the comparison below.
    const std::string before = JsonConverter::ToJson(*CoachTeam());
    // Puts an opponent on the server, whom the report later names as RIVAL777; it has to be there
    // before the game is asked for.
    DrawOpponent();
    OpenHub();
    Press("PlayRanked");

    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    ASSERT_EQ(server.reports.size(), 1u);
    const auto& report = server.reports[0];
    EXPECT_EQ(report.call, "OnRankedGamePlayed");
    EXPECT_EQ(report.opponentTag, "RIVAL777");
    // Checks the sum and not a fixed score, so that any full game passes: 88 to 81 gives 169.
    EXPECT_GT(report.homeScore + report.visitorScore, 100);
    EXPECT_THAT(server.hostedEvents, testing::Contains("EVENT_MP_PLAY_GAME_RANKED"));
    EXPECT_EQ(JsonConverter::ToJson(*CoachTeam()), before);

    game.Back();
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_TRUE(game.CanTap("PlayRanked"));
    // One call when the hub opened and one on the way back from the score.
    EXPECT_EQ(server.CountOf("GetUserAccount"), 2);
}

TEST_F(MpDashboard, WithoutEnergyNothingIsAsked) {
    server.account.Energy = 0;
    // Ranked and contest games draw on separate energy, so both have to be empty for both buttons
    // to be refused.
    server.account.ContestEnergy = 0;
    OpenHub();
    Press("PlayRanked");
    Press("PlayContest");
    EXPECT_TRUE(game.Shows("You are out of energy"));
    EXPECT_EQ(server.CountOf("PlayRankedGame") + server.CountOf("PlayContestGame"), 0);
}

TEST_F(MpDashboard, AnUploadedTeamThatCannotBePlayedIsNeitherPlayedNorReported) {
    DrawOpponent();
    // Holds the opponent as drawn. Each round below copies it and spoils one thing, so the faults
    // do not add up.
    auto broken = JsonConverter::FromJson<BasketballTeam>(server.opponent.TeamAsJson);
    const std::vector<std::pair<std::string, std::function<void(BasketballTeam&)>>> faults{
        {"four players", [](BasketballTeam& team) { team.ListPlayers.resize(4); }},
        {"an unknown strategy", [](BasketballTeam& team) { team.MainOffenseStrategy = 99; }},
        {"our own id", [this](BasketballTeam& team) { team.id = CoachTeamId(); }},
    };
    OpenHub();
    for (const auto& [fault, make] : faults) {
        SCOPED_TRACE(fault);
        BasketballTeam team = broken;
        make(team);
        server.opponent.TeamAsJson = JsonConverter::ToJson(team);
        Press("PlayRanked");
        EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
        EXPECT_TRUE(game.Shows("The game could not be played"));
        // The button has to work again after each refusal, and the next round depends on it.
        EXPECT_TRUE(game.CanTap("PlayRanked"));
        EXPECT_TRUE(HasLoggedAFailure());
    }
    // Not a team at all: text where a list belongs, and a number too large for a double.
    server.opponent.TeamAsJson = R"({"ListPlayers": "x", "PointsScored": 1e999})";
    Press("PlayRanked");
    EXPECT_TRUE(HasLoggedAFailure());
    // None of the four attempts may have reported a score.
    EXPECT_TRUE(server.reports.empty());
}

TEST_F(MpDashboard, WithTheServerDownEveryActionEndsInAToastWithTheCoverGone) {
    // The hub is opened while the server still answers, so that the account is there and the
    // buttons can be pressed; after that, each call fails.
    OpenHub();
    server.SetDown();
    const std::vector<std::pair<std::string, std::string>> actions{
        {"PlayRanked", "The game could not be played"},
        {"PlayContest", "The game could not be played"},
        {"SaveLineup", "Your lineup could not be uploaded"},
    };
    for (const auto& [button, toast] : actions) {
        SCOPED_TRACE(button);
        Press(button);
        EXPECT_TRUE(game.Shows(toast));
        EXPECT_TRUE(game.CanTap(button));
        EXPECT_TRUE(HasLoggedAFailure());
    }
    // The tag has 8 characters, above the minimum of 7, so the press gets past the local check and
    // fails at the server.
    game.Type("FriendTag", "pal12345");
    Press("PlayFriendly");
    EXPECT_TRUE(game.CanTap("PlayFriendly"));
    EXPECT_TRUE(HasLoggedAFailure());
    // A friend is remembered after a game that was played, not after one that was merely asked
    // for.
    EXPECT_TRUE(DovrinService::GetFriendsHistory().empty());
}

TEST_F(MpDashboard, TheCoverKeepsTapsAndTheBackKeyUntilTheServerHasAnswered) {
    DrawOpponent();
    OpenHub();
    // The reply is held back, so the checks up to AnswerWaitingCalls see the hub in the middle of
    // the call.
    server.Set("PlayRankedGame", Answer::Later);
    Press("PlayRanked");
    EXPECT_FALSE(game.CanTap("PlayRanked"));
    game.Back();
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_EQ(server.CountOf("PlayRankedGame"), 1);

    server.AnswerWaitingCalls();
    game.Settle();
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_EQ(server.reports.size(), 1u);
}

TEST_F(MpDashboard, AFriendlyGameChecksTheTagSendsItInCapitalsAndRemembersTheFriend) {
    DrawOpponent();
    OpenHub();
    EXPECT_FALSE(game.Shows("Played before"));
    // "short" has 5 characters, two too few. The player's own tag is given in lower case, to show
    // that the comparison ignores case. Both are stopped before any call is made.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"short", "A gamer tag has at least 7 characters."},
        {QString::fromStdString(server.gamerTag).toLower().toStdString(), "That is your own gamer tag."},
    };
    for (const auto& [tag, toast] : refused) {
        game.Type("FriendTag", tag);
        Press("PlayFriendly");
        EXPECT_TRUE(game.Shows(toast));
    }
    EXPECT_EQ(server.CountOf("PlayFriendlyGame"), 0);

    game.Type("FriendTag", "pal12345");
    Press("PlayFriendly");
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    ASSERT_EQ(server.reports.size(), 1u);
    EXPECT_EQ(server.reports[0].opponentTag, "PAL12345");
    // Back to the hub, which must now list the friend, under the tag in capitals as it was sent.
    game.Back();
    ASSERT_EQ(DovrinService::GetFriendsHistory().size(), 1u);
    EXPECT_EQ(DovrinService::GetFriendsHistory()[0].GamerTag, "PAL12345");
    EXPECT_TRUE(game.Shows("Played before"));

    // The remembered friend can be played again without typing the tag, which makes the second
    // report.
    Press("Friend0");
    EXPECT_EQ(game.Screen(), "GameScoreScreen");
    EXPECT_EQ(server.reports.size(), 2u);
}

TEST_F(MpDashboard, ARefusedTournamentKeepsTheCacheAndAJoinOpensTheTournamentOnlyWhenTheServerHasIt) {
    server.account.FranchiseId = 2;
    server.tournament.isEnabled = true;
    server.tournament.title = "Autumn Classic";
    server.tournament.endDate = 4'000'000'000'000;
    // The cached copy differs from the server's in its title alone, so the title on the screen
    // tells which of the two is in use.
    MpTournament cached = server.tournament;
    cached.title = "Cached Classic";
    DovrinService::SaveTournamentInfo(cached);

    server.Set("GetTournamentInfo", Answer::Refusal);
    OpenHub();
    EXPECT_TRUE(game.Shows("Cached Classic"));
    EXPECT_TRUE(game.Shows("The tournament could not be loaded"));
    EXPECT_EQ(DovrinService::GetTournamentInfo()->title, "Cached Classic");
    EXPECT_TRUE(HasLoggedAFailure());

    server.Set("JoinTournament", Answer::Refusal);
    Press("TournamentCard");
    EXPECT_TRUE(game.Shows("You could not join the tournament"));
    // A refused join must change neither the cached tournament nor the registration in the
    // account.
    EXPECT_EQ(DovrinService::GetTournamentInfo()->title, "Cached Classic");
    EXPECT_FALSE(DovrinService::GetUserAccount()->isRegisteredForTournament);
    EXPECT_TRUE(game.CanTap("TournamentCard"));
    EXPECT_TRUE(HasLoggedAFailure());

    server.Set("JoinTournament", Answer::Normally);
    // Both calls have to work again: the join registers the player, and reading the tournament
    // replaces the cached title with the server's.
    server.Set("GetTournamentInfo", Answer::Normally);
    Press("TournamentCard");
    EXPECT_EQ(game.Screen(), "MP/MpTournamentScreen");
    EXPECT_EQ(DovrinService::GetTournamentInfo()->title, "Autumn Classic");
    EXPECT_TRUE(DovrinService::GetUserAccount()->isRegisteredForTournament);
    // The refused attempt and the accepted one.
    EXPECT_EQ(server.CountOf("JoinTournament"), 2);
}

TEST_F(MpDashboard, AWatchedAdAsksForEnergyOnceAndARefusalSaysSo) {
    server.account.CanWatchRankedAd = true;
    OpenHub();
    // The script presses the button and waits while the ad plays; the shorter wait after it leaves
    // time for the server's reply.
    game.Run("tap WatchAd \n wait 5000");
    game.Wait(300);
    EXPECT_TRUE(game.Shows("Your energy has been topped up"));
    EXPECT_THAT(game.TextOf("RankedEnergy"), testing::StartsWith("6 "));
    EXPECT_FALSE(DovrinService::GetUserAccount()->CanWatchRankedAd);
    EXPECT_EQ(server.CountOf("OnEnergyItemBought"), 1);

    // The reward switched the offer off, so the server has to allow an ad again, and the trip to
    // the leaderboards makes the hub see it.
    server.account.CanWatchRankedAd = true;
    game.Tap("Leaderboards");
    game.Back();
    server.Set("OnEnergyItemBought", Answer::Refusal);
    game.Run("tap WatchAd \n wait 5000");
    game.Wait(300);
    EXPECT_TRUE(game.Shows("The ad could not be played"));
    EXPECT_TRUE(game.CanTap("PlayRanked"));
    EXPECT_TRUE(HasLoggedAFailure());
}

}  // namespace
}  // namespace torvek::test
