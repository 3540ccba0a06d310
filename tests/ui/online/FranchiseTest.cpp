/*
 * Follows a player who browses the franchises, joins one and leaves it, with the fake server set
 * to accept, refuse or fail. The list comes in a shuffled order, so the tests find their place by
 * comparing the title shown with the names in MpFranchises, not by position. The first press on
 * the join button only starts the browsing and a later one asks the server, with a code in between
 * for the private franchise. The account cached in DovrinService then tells where the player
 * belongs.
 */
#include "online/DovrinService.h"
#include "online/models/MpFranchises.h"
#include "tests/ui/online/support/OnlineTest.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

// The id of the franchise that asks for a code. Tests of a plain join step past it.
constexpr int PRIVATE_FRANCHISE = 6;

class MpFranchise : public OnlineTest {
protected:
    // Through the hub's list, and on to the franchise that the shuffled order shows first.
    void OpenJoinScreen() {
        OpenHub();
        game.Tap("Franchises");
        ASSERT_EQ(game.Screen(), "MP/MpJoinFranchiseScreen");
    }

    std::string ShownName() const { return game.TextOf("FranchiseTitle"); }

    // Moves on until the private franchise shows.
    void GoToPrivateFranchise() {
        const std::string privateName = MpFranchises::Instance().GetFranchiseById(PRIVATE_FRANCHISE)->Name;
        // The limit of ten steps turns a franchise that never shows into a failed assertion
        // instead of an endless loop. The list must not outgrow what ten steps can reach.
        for (int step = 0; step < 10 && ShownName() != privateName; ++step) game.Tap("NextFranchise");
        ASSERT_EQ(ShownName(), privateName);
    }
};

TEST_F(MpFranchise, BrowsingGoesRoundTheListAndTheSecondPressJoins) {
    OpenJoinScreen();
    // The arrows come with the browsing, which the first press on the join button starts without a
    // call to the server.
    EXPECT_FALSE(game.CanTap("NextFranchise"));
    game.Tap("JoinFranchise");
    EXPECT_EQ(server.CountOf("JoinFranchise"), 0);
    const std::string first = ShownName();

    const int count = static_cast<int>(MpFranchises::Instance().ListFranchises.size());
    game.Tap("PreviousFranchise");
    const std::string last = ShownName();
    EXPECT_NE(last, first);
    game.Tap("NextFranchise");
    EXPECT_EQ(ShownName(), first);
    // From the first franchise, count - 1 steps lead to the last: with 8 of them, 7 steps. That
    // must be the one found by going back from the first, and one more step closes the round.
    for (int step = 1; step < count; ++step) game.Tap("NextFranchise");
    EXPECT_EQ(ShownName(), last);
    game.Tap("NextFranchise");
    EXPECT_EQ(ShownName(), first);

    // The shuffle may have put the private franchise here, where the press would ask for a code
    // instead of joining.
    if (first == MpFranchises::Instance().GetFranchiseById(PRIVATE_FRANCHISE)->Name) game.Tap("NextFranchise");
    const std::string joined = ShownName();
    Press("JoinFranchise");
    EXPECT_NE(game.Screen(), "MP/MpJoinFranchiseScreen");
    EXPECT_TRUE(game.Shows("Welcome to your new franchise!"));
    ASSERT_TRUE(DovrinService::HasAccount());
    EXPECT_EQ(MpFranchises::Instance().GetFranchiseById(DovrinService::GetUserAccount()->FranchiseId)->Name, joined);

    // The hub reads the stored account again, and now offers the tournament in place of the franchise card.
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_FALSE(game.CanTap("FranchiseCard"));
    EXPECT_TRUE(game.CanTap("TournamentCard"));
}

TEST_F(MpFranchise, ARefusedOrFailedJoinLeavesThePlayerBrowsing) {
    OpenJoinScreen();
    game.Tap("JoinFranchise");
    if (ShownName() == MpFranchises::Instance().GetFranchiseById(PRIVATE_FRANCHISE)->Name) game.Tap("NextFranchise");
    // A refusal and a failure must look the same to the player: a message, the same screen and a
    // button that works for another try.
    for (const Answer answer : {Answer::Refusal, Answer::Failure}) {
        server.Set("JoinFranchise", answer);
        Press("JoinFranchise");
        EXPECT_EQ(game.Screen(), "MP/MpJoinFranchiseScreen");
        EXPECT_TRUE(game.Shows("The tournament could not be loaded"));
        EXPECT_TRUE(game.CanTap("JoinFranchise"));
        EXPECT_TRUE(HasLoggedAFailure());
    }
    EXPECT_EQ(DovrinService::GetUserAccount()->FranchiseId, DovrinUser::NO_FRANCHISE);
}

TEST_F(MpFranchise, APrivateFranchiseWantsItsCodeForItselfOnly) {
    // The code is part of the server's title data, and is set before the Reload so that the game
    // starts with it.
    server.titleData["mp_franchise_code_founders"] = "GOLD-KEY";
    Reload();
    OpenJoinScreen();
    game.Tap("JoinFranchise");
    GoToPrivateFranchise();
    game.Tap("JoinFranchise");
    EXPECT_TRUE(game.CanTap("ValidateCode"));
    EXPECT_EQ(server.CountOf("JoinFranchise"), 0);

    // Capitals matter in the code, so this one is wrong, and the field stays open for another try.
    // Spaces around the right code, as in the next attempt, are ignored.
    game.Type("FranchiseCode", "gold-key");
    game.Tap("ValidateCode");
    EXPECT_TRUE(game.Shows("That code is not right."));
    EXPECT_TRUE(game.CanTap("ValidateCode"));

    game.Type("FranchiseCode", "  GOLD-KEY ");
    game.Tap("ValidateCode");
    game.Wait(300);
    EXPECT_EQ(server.CountOf("JoinFranchise"), 1);
    EXPECT_EQ(DovrinService::GetUserAccount()->FranchiseId, PRIVATE_FRANCHISE);
}

TEST_F(MpFranchise, AnAcceptedCodeIsForgottenOnceAnotherFranchiseIsShown) {
    server.titleData["mp_franchise_code_founders"] = "GOLD-KEY";
    Reload();
    // The refusal keeps the player on this screen after the code was accepted, so that moving on
    // to another franchise can be tried.
    server.Set("JoinFranchise", Answer::Refusal);
    OpenJoinScreen();
    game.Tap("JoinFranchise");
    GoToPrivateFranchise();
    game.Tap("JoinFranchise");
    game.Type("FranchiseCode", "GOLD-KEY");
    Press("ValidateCode");
    EXPECT_TRUE(HasLoggedAFailure());

    game.Tap("NextFranchise");
    GoToPrivateFranchise();
    game.Tap("JoinFranchise");
    EXPECT_TRUE(game.CanTap("ValidateCode"));
    // The one call is the refused join. The last press asked for the code again and did not reach
    // the server.
    EXPECT_EQ(server.CountOf("JoinFranchise"), 1);
}

TEST_F(MpFranchise, AMemberWithFewPointsMayLeaveAndTheMenuIsTheirsOnly) {
    server.account.FranchiseId = 2;
    // One point too many: with 26 the player is held back, with the 25 set further down they may
    // leave.
    server.account.ContestPoints = 26;
    server.tournament.isEnabled = true;
    server.tournament.franchisePoints.resize(1);
    // The entry carries the id of the account's franchise, and its 7 wins are what the franchise
    // screen shows.
    server.tournament.franchisePoints[0].id = 2;
    server.tournament.franchisePoints[0].wins = 7;
    DovrinService::SaveTournamentInfo(server.tournament);
    OpenHub();
    game.Tap("Franchises");
    ASSERT_EQ(game.Screen(), "MP/MpFranchiseScreen");
    EXPECT_EQ(game.TextOf("ContestWins"), "7 contest wins this week");

    game.Tap("FranchiseMenu");
    EXPECT_TRUE(game.Shows("You have scored too many points this week to leave."));
    EXPECT_FALSE(game.CanTap("LeaveConfirm"));

    server.account.ContestPoints = 25;
    // Going back to the hub and in again brings the lowered points to the screen.
    game.Back();
    game.Tap("Franchises");
    game.Tap("FranchiseMenu");
    server.Set("LeaveFranchise", Answer::Refusal);
    Press("LeaveConfirm");
    EXPECT_TRUE(game.Shows("The tournament could not be loaded"));
    EXPECT_EQ(game.Screen(), "MP/MpFranchiseScreen");

    server.Set("LeaveFranchise", Answer::Normally);
    // The menu is opened anew for the second attempt, now that the server will accept it.
    game.Tap("FranchiseMenu");
    Press("LeaveConfirm");
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_EQ(DovrinService::GetUserAccount()->FranchiseId, DovrinUser::NO_FRANCHISE);
    EXPECT_TRUE(game.CanTap("FranchiseCard"));
}

}  // namespace
}  // namespace torvek::test
