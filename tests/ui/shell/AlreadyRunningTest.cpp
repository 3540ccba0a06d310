#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

using AlreadyRunning = test::ScreenTest;

TEST_F(AlreadyRunning, SaysSoWithAWayOutAndNoOtherScreen) {
    game.Screens().DisplayScene(Scenes::ALREADY_RUNNING);
    game.Settle();
    EXPECT_EQ(game.Screen(), "AlreadyRunningScreen");
    EXPECT_TRUE(game.Shows("Torvek is already running on this data folder"));
    EXPECT_THAT(game.TappableNames(), testing::ElementsAre("Close"));
}

}  // namespace
}  // namespace torvek
