/*
 * Plays against one server shared by several devices, across the end of a week: two careers meet
 * each other's uploaded teams, points and titles are settled on Monday, games pay battle-pass
 * experience, and a bug report is stored. Device chooses whose app is driven, PassTime moves the
 * clock on, and Reconnect brings back the career as it was saved. The tests take the season as
 * JSON before going online and compare it afterwards, in memory and again after Reconnect, because
 * online games must leave the career alone.
 */
#include <gmock/gmock.h>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/BattlePassProgression.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "online/DovrinService.h"
#include "online/models/BackendProfile.h"
#include "online/models/MpTournament.h"
#include "platform/os/OsServices.h"
#include "server/Rules.h"
#include "tests/server/StoredFiles.h"
#include "tests/ui/online/support/SharedServer.h"

namespace torvek::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class OnSharedServer : public SharedServer {
protected:
    // Looks the team up in the season loaded at the moment of the call. Call it again after Device
    // or Reconnect instead of keeping the reference.
    static BasketballTeam& CoachTeam() {
        return *BasketballDataContainer::Instance().GetSeason()->getTeamById(
            DataContainer::Instance().getPlayerTeamId());
    }

    // Creates the account by taps, which uploads the team; returns the gamer tag.
    std::string JoinMultiplayer() {
        TapWhenFree("OnlineTab");
        TapWhenFree("Join");
        UntilScreen("MP/MpDashboardScreen");
        EXPECT_TRUE(DovrinService::HasAccount());
        return DovrinService::GetUserAccount()->gamerTag;
    }

    // Builds the name as the score screen shows it: the city Portland and the name Pioneers give
    // "The Portland Pioneers".
    static std::string FullName(const SportsTeam& team) { return "The " + team.city + " " + team.name; }

    // A franchise that asks for no code.
    void JoinAFranchise() {
        TapWhenFree("FranchiseCard");
        TapWhenFree("JoinFranchise");
        if (game->TextOf("FranchiseTitle") == "Founders' Circle") TapWhenFree("NextFranchise");
        TapWhenFree("JoinFranchise");
        UntilScreen("MP/MpDashboardScreen");
        Until([] { return DovrinService::GetUserAccount()->FranchiseId >= 0; });
    }

    // Starts from the hub and ends on the score screen. The tag must belong to a player whose team
    // is uploaded; for an unknown one the server refuses and the score screen never comes.
    void PlayFriendly(const std::string& gamerTag) {
        game->Type("FriendTag", gamerTag);
        TapWhenFree("PlayFriendly");
        UntilScreen("GameScoreScreen");
    }
};

TEST_F(OnSharedServer, TwoPlayersEachPlayAFriendlyGameAgainstTheOthersUploadedTeam) {
    Device(0);
    const std::string seasonOfA = SeasonJson();
    const std::string tagOfA = JoinMultiplayer();
    const std::string teamOfA = FullName(CoachTeam());

    // The second career is created tap by tap with a team of its own, so that the name on the
    // score screen tells which side was met.
    Device(1,
           "tap New game \n tap AcceptTerms \n tap ConfirmTerms \n tap Instructions \n tap Portland \n"
           "type TeamName Pioneers \n type CoachName Robin \n tap CreateTeam \n back");
    const std::string seasonOfB = SeasonJson();
    const std::string tagOfB = JoinMultiplayer();
    const std::string teamOfB = FullName(CoachTeam());
    // With equal tags or team names, the checks below could pass although a player had met their
    // own team.
    ASSERT_NE(tagOfA, tagOfB);
    ASSERT_NE(teamOfA, teamOfB) << "each career made a team of its own";

    // The first player's app is not being driven now, so the opponent can only come from the team
    // that the server kept.
    PlayFriendly(tagOfA);
    EXPECT_TRUE(game->Shows(teamOfA)) << game->Dump();
    game->Back();
    ASSERT_EQ(DovrinService::GetFriendsHistory().size(), 1u);
    EXPECT_EQ(DovrinService::GetFriendsHistory()[0].GamerTag, tagOfA);
    EXPECT_EQ(SeasonJson(), seasonOfB);

    Device(0);
    // This player has an account already, so the tab leads to the hub without Join.
    TapWhenFree("OnlineTab");
    UntilScreen("MP/MpDashboardScreen");
    PlayFriendly(tagOfB);
    EXPECT_TRUE(game->Shows(teamOfB)) << game->Dump();
    game->Back();
    EXPECT_EQ(SeasonJson(), seasonOfA);

    Reconnect();  // as saved
    EXPECT_EQ(SeasonJson(), seasonOfA);
}

TEST_F(OnSharedServer, OnMondayTheWeekClearsPointsAndRegistrationAndPaysATitleAndALeaderboardReward) {
    Driver& game = Device(0);
    // Once agreed, a career game posts its statistics.
    game.Run("tap ClubhouseTab \n tap CareerLeaderboards \n tap AcceptLeaderboards \n back");
    game.Run("tap HomeTab \n tap PlayButton \n tap SkipGame \n back");
    // Taken after the career game above, which itself changes the season. That game's statistics
    // are also what earns the leaderboard reward further down.
    const std::string season = SeasonJson();
    JoinMultiplayer();
    JoinAFranchise();

    TapWhenFree("TournamentCard");
    UntilScreen("MP/MpTournamentScreen");
    TapWhenFree("PlayContest");
    UntilScreen("GameScoreScreen");
    game.Back();
    UntilScreen("MP/MpTournamentScreen");
    // The points may arrive after the screen does. The space before the zero matters: "10 pts"
    // contains "0 pts" but not " 0 pts", so a score that ends in zero is not taken for none.
    Until([&] { return game.CanTap("Back") && game.TextOf("OwnFranchise").find(" 0 pts") == std::string::npos; });
    const std::string earned = game.TextOf("OwnFranchise");
    game.Back();
    EXPECT_TRUE(game.Shows("Play contest games for your franchise.")) << game.Dump();
    EXPECT_EQ(SeasonJson(), season);

    // To next Monday, five minutes past midnight UTC. The week's only points were ours: the franchise wins a title.
    PassTime(Clock::Milliseconds(Rules::WeekEnd(Rules::WeekOf(now)) - now + 5 * Rules::MINUTE));
    // Leaving the hub and entering by the tab again makes it ask the server anew, now in the new
    // week.
    game.Back();
    TapWhenFree("OnlineTab");
    Until([&] { return game.Shows("Tap to join this week's tournament."); });
    EXPECT_FALSE(DovrinService::GetUserAccount()->isRegisteredForTournament);
    TapWhenFree("Profile");
    Until([&] { return game.Shows("×1"); });
    EXPECT_EQ(DovrinService::GetUserAccount()->ContestTitles, 1);
    TapWhenFree("CloseProfile");

    TapWhenFree("TournamentCard");
    UntilScreen("MP/MpTournamentScreen");
    Until([&] { return game.CanTap("Back"); });
    EXPECT_NE(game.TextOf("OwnFranchise"), earned);
    EXPECT_THAT(game.TextOf("OwnFranchise"), HasSubstr(" 0 pts"));
    game.Back();
    Until([&] { return game.CanTap("Back"); });
    game.Back();
    EXPECT_EQ(SeasonJson(), season);

    // The first place of a career leaderboard wins a legend.
    const std::size_t roster = CoachTeam().Roster().size();
    game.Run("tap ClubhouseTab \n tap CareerLeaderboards");
    TapWhenFree("CollectReward");
    UntilScreen("PlayerArrivalScreen");
    EXPECT_EQ(CoachTeam().Roster().size(), roster + 1);
    // The roster was counted in memory first; after this it is counted in the saved career, where
    // the new player has to be as well.
    Reconnect();
    EXPECT_EQ(CoachTeam().Roster().size(), roster + 1);
    game.Run("tap ClubhouseTab \n tap CareerLeaderboards");
    // A button that must stay away cannot be waited for, so it gets half a second in which it
    // could appear.
    game.Wait(500);
    EXPECT_FALSE(game.CanTap("CollectReward")) << "a reward is paid once";
}

TEST_F(OnSharedServer, RankedLiveEventAndSagaGamesLeaveTheSeasonAsItWasAndPayPassExperience) {
    Driver& game = Device(0);
    const std::string season = SeasonJson();
    JoinMultiplayer();
    TapWhenFree("PlayRanked");
    UntilScreen("GameScoreScreen");
    game.Back();
    TapWhenFree("LiveEventCard");
    TapWhenFree("PlayEvent");
    UntilScreen("GameScoreScreen");
    // Back through the score and the event screen to the hub, where the saga maps are. Each step
    // waits until Back is free.
    for (int screen = 0; screen < 2; ++screen) {
        Until([&] { return game.CanTap("Back"); });
        game.Back();
    }
    TapWhenFree("SagaMaps");
    TapWhenFree("JoinMap");
    UntilScreen("MP/MpSagaScreen");
    TapWhenFree("Level0");
    TapWhenFree("PlayLevel");
    UntilScreen("GameScoreScreen");
    for (int screen = 0; screen < 3; ++screen) {
        Until([&] { return game.CanTap("Back"); });
        game.Back();
    }
    EXPECT_EQ(SeasonJson(), season);
    Reconnect();  // nor was another one saved
    EXPECT_EQ(SeasonJson(), season);

    // Each game gave pass experience; the first free step pays training points.
    const int points = CoachTeam().TrainingPoints;
    TapWhenFree("OnlineTab");
    TapWhenFree("BattlePass");
    UntilScreen("MP/BattlePassScreen");
    // Works the week out from the current time at each call, so the same check names the new week
    // once time has passed.
    const auto passOfThisWeek = [&] { return "Battle pass · week " + std::to_string(WeekOfTheYear(now)); };
    EXPECT_TRUE(game.Shows(passOfThisWeek())) << game.Dump();
    // The text holds the experience, a slash and the goal; std::stoi stops at the slash. Ten, ten
    // and five make at least 25.
    EXPECT_GE(std::stoi(game.TextOf("PassXp")), 10 + 10 + 5) << "a ranked, a live-event and a saga game at least";
    TapWhenFree("Track1");
    TapWhenFree("FreeTrackStep0Claim");
    Until([&] { return !game.CanTap("FreeTrackStep0Claim"); });
    // Steps count from 0, so 0 means that the first is claimed, while NONE means that none is.
    EXPECT_EQ(DataContainer::Instance().GetGlobalPlayerProfile()->BattlePassProgression->LastClaimedFreeRewardLevel, 0);
    EXPECT_EQ(CoachTeam().TrainingPoints, points + 5);
    game.Back();

    // The end of the current week less the present moment is the time left in it; five minutes
    // more put the clock safely into the next one.
    PassTime(Clock::Milliseconds(Rules::WeekEnd(Rules::WeekOf(now)) - now + 5 * Rules::MINUTE));
    game.Back();
    TapWhenFree("OnlineTab");
    TapWhenFree("BattlePass");
    UntilScreen("MP/BattlePassScreen");
    Until([&] { return game.CanTap("Back"); });
    EXPECT_TRUE(game.Shows(passOfThisWeek())) << game.Dump();
    EXPECT_THAT(game.TextOf("PassXp"), testing::StartsWith("0/"));
    EXPECT_EQ(DataContainer::Instance().GetGlobalPlayerProfile()->BattlePassProgression->LastClaimedFreeRewardLevel,
              BattlePassProgression::NONE)
        << "a new week's pass starts from its first step";

    // The five points are neither taken back by the new week nor lost or paid twice when the saved
    // career is loaded.
    Reconnect();
    EXPECT_EQ(CoachTeam().TrainingPoints, points + 5);
}

// What the game shares once the report is ready.
struct Shared : IShare {
    // Both ways of sharing keep just the message, copied into a string because the view need not
    // outlive the call. An empty text means that nothing has been shared yet, which is what the
    // test waits on.
    void ShareWithChooser(std::string_view, std::string_view message) override { text = message; }
    void Share(std::string_view message) override { text = message; }
    std::string text;
};

TEST_F(OnSharedServer, ABugReportIsUploadedAndTheServerKeepsTheCareer) {
    Driver& game = Device(0);
    const auto shared = std::make_shared<Shared>();
    // Put in place before the taps, so that the message lands in the object that the test holds as
    // well.
    OsServices::Instance().share = shared;
    game.Run("tap MoreTab \n tap Settings \n tap BugReport");
    Until([&] {
        game.Wait(100);
        return !shared->text.empty();
    });
    EXPECT_THAT(shared->text, HasSubstr("I've sent a bug report"));
    EXPECT_THAT(shared->text, HasSubstr(BackendService::Instance().GetGamerTag()));

    // Reads the server's own database file, so the checks see what was stored and not merely what
    // was sent.
    const auto files = StoredFiles(serverFolder.path / "standin.sqlite");
    ASSERT_EQ(files.size(), 1u) << "one file is kept";
    ASSERT_TRUE(files.contains("debug.qvl"));
    const std::string& report = files.at("debug.qvl");
    EXPECT_THAT(report, HasSubstr(DataContainer::Instance().getPlayerTeamId()));
    // The report has to name the career's team, but the ids that identify the account and its
    // session must not be stored with it.
    EXPECT_THAT(report, Not(HasSubstr(BackendService::Instance().GetBackendProfile()->CustomId)));
    EXPECT_THAT(report, Not(HasSubstr(BackendService::Instance().GetSessionId())));
}

}  // namespace
}  // namespace torvek::test
