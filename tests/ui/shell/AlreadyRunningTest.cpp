/*
 * Checks the screen shown when the game cannot have its data folder to itself, either because
 * another copy holds it or because the lock fails for a stated reason. Both tests display the
 * scene directly, without taking a real lock, and require that closing is the one thing left to
 * tap.
 */
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/already_running/AlreadyRunningScreen.h"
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

// Anything else that keeps the lock from the game refuses it as well, and the window says why.
TEST_F(AlreadyRunning, AFolderThatCannotBeLockedForAnotherReasonIsRefusedWithTheReason) {
    // Set before the scene is displayed, so that the screen has the reason when it draws its text.
    AlreadyRunningScreen::SetRefusal("Cannot open the lock /home/ada/torvek/torvek.lock: Is a directory");
    game.Screens().DisplayScene(Scenes::ALREADY_RUNNING);
    game.Settle();
    EXPECT_TRUE(game.Shows("Torvek cannot lock its data folder"));
    // The screen ends the reason with a full stop and goes on with its own sentence.
    EXPECT_TRUE(game.Shows("Cannot open the lock /home/ada/torvek/torvek.lock: Is a directory. Until it can"));
    EXPECT_FALSE(game.Shows("already running"));
    EXPECT_THAT(game.TappableNames(), testing::ElementsAre("Close"));
}

}  // namespace
}  // namespace torvek
