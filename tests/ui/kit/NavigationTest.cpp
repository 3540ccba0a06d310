/*
 * Checks how the screen stack behaves when screens finish at awkward moments, when a name is
 * unknown, when an overlay is open and when toasts queue up. The tests act through the screen
 * manager or the driver and then ask which screen is current or what can be tapped.
 */
#include <QPointer>

#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

using Navigation = test::ScreenTest;

class HastyScreen : public AbstractScreen {
    // Finishes from inside its own entry, while the manager is still busy showing it.
    void OnNavigateTo(INavigationArgs, bool) override { Finish(true); }
    std::string_view GetScreenNameForAnalytics() const override { return {}; }
};

REGISTER_SCREEN(HastyScreen, "HastyScreen");

TEST_F(Navigation, AScreenThatFinishesWhileItIsEnteredLeavesTheOneBelowInUse) {
    game.Screens().LoadScreen("Hasty", true);
    game.Settle();
    game.Tap("LoadGame");
    EXPECT_EQ(game.Screen(), "MainMenu/LoadGamesScreen");
}

TEST_F(Navigation, ALateFinishRemovesOnlyItsOwnScreen) {
    game.Tap("LoadGame");
    // A QPointer turns null when its object is deleted, so the check below never touches a dead
    // screen.
    const QPointer<AbstractScreen> lower = game.Screens().CurrentScreen();
    game.Screens().LoadScreen("MainMenu/LoadGames", true);
    const AbstractScreen* upper = game.Screens().CurrentScreen();

    lower->Finish(true);
    // A second finish, before anything has settled, must not take the upper screen down instead.
    lower->Finish(true);
    game.Settle();
    EXPECT_TRUE(lower.isNull());
    EXPECT_EQ(game.Screens().CurrentScreen(), upper);

    game.Back();
    game.Back();
    EXPECT_EQ(game.Screen(), "MainMenu/MainMenuScreen");
}

TEST_F(Navigation, AnUnknownScreenChangesNothing) {
    EXPECT_THROW(game.Screens().LoadScreen("Nowhere", true), std::runtime_error);
    EXPECT_TRUE(game.CanTap("NewGame"));
}

TEST_F(Navigation, AnOverlayCoversItsScreenUntilTheBackKeyClosesIt) {
    game.Tap("NewGame");
    EXPECT_FALSE(game.CanTap("LoadGame"));
    game.Back();
    EXPECT_TRUE(game.CanTap("LoadGame"));
}

TEST_F(Navigation, ToastsTakeTurns) {
    for (const char* text : {"first", "second"}) AbstractScreen::Toast(text);
    // The first text is still up at 2999 ms, the second shows at 3250 ms and is gone by 6250 ms.
    game.Wait(2999);
    EXPECT_EQ(game.TextOf("Toast"), "first");
    game.Wait(251);
    EXPECT_EQ(game.TextOf("Toast"), "second");
    game.Wait(3000);
    EXPECT_FALSE(game.Shows("second"));
}

}  // namespace
}  // namespace torvek
