#include "online/DovrinService.h"
#include "tests/ui/online/support/Loopback.h"

namespace torvek::test {
namespace {

using FriendlyRefusal = OnLoopback;

// The server says why it will not draw the game, and the player reads just that; nothing is logged as a fault, which
// the fixture would fail on.
TEST_F(FriendlyRefusal, AFriendlyGameAgainstAnUnknownTagSaysThatNoTeamPlaysUnderIt) {
    TapWhenFree("OnlineTab");
    TapWhenFree("Join");
    UntilScreen("MP/MpDashboardScreen");

    Until([&] { return game.CanTap("PlayFriendly"); });  // the cover of the account's refresh is off
    game.Type("FriendTag", "nobody99");
    game.Tap("PlayFriendly");
    Until([&] { return game.Shows("No team plays under this tag"); });
    EXPECT_FALSE(game.Shows("The game could not be played"));
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    Until([&] { return game.CanTap("PlayFriendly"); });
    EXPECT_TRUE(DovrinService::GetFriendsHistory().empty());
}

}  // namespace
}  // namespace torvek::test
