/*
 * Follows a player's first way into multiplayer: joining logs in, stores the account, uploads the
 * coach's team and opens the hub, which later visits reach without a login. A login that brings no
 * account uploads nothing, while an upload that fails after a good login leaves the account in
 * place. The fake server's answer is set by the name of the call, before the tap that sends it.
 */
#include "online/DovrinService.h"
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

class MpLogin : public OnlineTest {};

TEST_F(MpLogin, CreatesTheAccountUploadsTheTeamAndLeavesNoWayBackToItself) {
    game.Tap("OnlineTab");
    EXPECT_EQ(game.Screen(), "MP/MpLoginScreen");
    game.Tap("Join");

    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    ASSERT_TRUE(DovrinService::HasAccount());
    EXPECT_EQ(DovrinService::GetUserAccount()->gamerTag, server.gamerTag);
    ASSERT_EQ(server.uploadedTeams.size(), 1u);
    EXPECT_THAT(server.uploadedTeams[0], testing::HasSubstr(CoachTeamId()));
    EXPECT_TRUE(game.Shows("Welcome online, coach!"));
    EXPECT_THAT(server.hostedEvents, testing::Contains("EVENT_MP_ACCOUNT_CREATED"));

    game.Back();
    EXPECT_NE(game.Screen(), "MP/MpLoginScreen");
    game.Tap("OnlineTab");
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    // The second visit found the stored account and sent no login of its own.
    EXPECT_EQ(server.CountOf("Login"), 1);
}

TEST_F(MpLogin, ARefusedOrFailedLoginStoresNothingAndGivesTheButtonBack) {
    for (const Answer answer : {Answer::Null, Answer::Refusal, Answer::Failure}) {
        server.Set("Login", answer);
        game.Tap("OnlineTab");
        game.Tap("Join");
        EXPECT_EQ(game.Screen(), "MP/MpLoginScreen");
        EXPECT_TRUE(game.Shows("Your account could not be created"));
        EXPECT_TRUE(game.CanTap("Join"));
        EXPECT_FALSE(DovrinService::HasAccount());
        EXPECT_TRUE(server.uploadedTeams.empty());
        // The player reads the same words in all three cases, but a null answer logs nothing,
        // while a refusal and a failure do.
        EXPECT_EQ(HasLoggedAFailure(), answer != Answer::Null);
        // Leaves the login screen, so that the next answer is tried from the tab again.
        game.Back();
    }
}

TEST_F(MpLogin, AFailedUploadAfterTheLoginStillKeepsTheAccountAndOpensTheHub) {
    server.Set("SaveTeam", Answer::Failure);
    game.Tap("OnlineTab");
    game.Tap("Join");
    EXPECT_TRUE(game.Shows("Your account could not be created"));
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_TRUE(DovrinService::HasAccount());
    EXPECT_TRUE(HasLoggedAFailure());
}

}  // namespace
}  // namespace torvek::test
