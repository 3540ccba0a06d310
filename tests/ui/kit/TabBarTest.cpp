/*
 * Marks the account through its read-only user data and checks that the online tab then gives the
 * reason and leaves the player where he was.
 */
#include "online/BackendService.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

using TabBar = test::ScreenTest;

TEST_F(TabBar, AnAccountThatTheOperatorsMarkedStaysOutOfMultiplayer) {
    game.Autoplay("day 0");
    BackendService::Instance().UserReadOnlyData["ct"] = "1";  // as read after a login
    game.Tap("OnlineTab");
    EXPECT_TRUE(game.Shows("closed to your account"));
    EXPECT_EQ(game.Screen(), "NextGameScreen");
}

}  // namespace
}  // namespace torvek
