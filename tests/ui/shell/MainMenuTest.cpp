/*
 * Drives the main menu and the screens next to it with scripted taps: deleting and loading
 * careers, the terms, the founding of a club, and the warning for an unwritable folder. Tests that
 * need a career let the autoplay make one and then restart to reach the menu. Results are read
 * from the screen or from the save folder on disk.
 */
#include "engine/core/DataContainer.h"
#include "platform/DataFolder.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

using MainMenu = test::ScreenTest;

// Day 3 counts from zero and is shown as Day 4. The first delete is left with back, so the second
// tap also proves that the career was still there.
TEST_F(MainMenu, DeletingTheLastCareerTakesContinueAway) {
    game.Autoplay("day 3");
    game.Run(R"(
        restart
        tap LoadGame
        expect Day 4
        tap DeleteSave0
        back
        tap DeleteSave0
        tap DeleteConfirm
        expect No careers yet
        back
    )");
    EXPECT_FALSE(game.CanTap("Continue"));
}

TEST_F(MainMenu, OnlyContinueMakesABackup) {
    game.Autoplay("day 0");
    const auto backup = folder.path / "KTZ20" / ("Save_" + DataContainer::Instance().GetLastGameSaveId() + "_bck");
    // remove_all returns how many entries it removed, so this fails if there was no backup to
    // begin with.
    ASSERT_GT(std::filesystem::remove_all(backup), 0);

    game.Run("restart \n tap LoadGame \n tap Save0");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_FALSE(std::filesystem::exists(backup));
}

// The terms' refusal goes once they are accepted, the name's once the club is founded: neither follows the coach.
TEST_F(MainMenu, ARefusalGoesOnceItsCauseIsGone) {
    constexpr std::string_view terms = "Please accept the terms";
    game.Run("tap NewGame \n tap ConfirmTerms \n tap AcceptTerms");
    EXPECT_FALSE(game.Shows(terms));
    // The first tap takes back the acceptance given above, so confirming is refused again.
    game.Run(
        "tap AcceptTerms \n tap ConfirmTerms \n expect Please accept the terms \n tap AcceptTerms \n tap ConfirmTerms");
    EXPECT_EQ(game.Screen(), "CreateTeamScreen");
    EXPECT_FALSE(game.Shows(terms));

    game.Run(
        "tap Austin \n tap CreateTeam \n expect Type a name for your team \n type TeamName Comets \n type CoachName "
        "Robin");
    game.Tap("CreateTeam");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_FALSE(game.Shows("Type a name for your team"));
}

// A folder where nothing can be written is played in unlocked: the menu says what that means.
TEST_F(MainMenu, SaysThatNothingWillBeSavedWhereNothingCanBeWritten) {
    EXPECT_FALSE(game.Shows("nothing you play will be saved"));
    DataFolder::MarkUnwritable();
    // The menu is displayed anew after the mark, so that it is built with the folder already
    // unwritable.
    game.Screens().DisplayScene(Scenes::MAIN_MENU);
    game.Settle();
    EXPECT_TRUE(game.Shows("Nothing can be written in this data folder: nothing you play will be saved."));
}

}  // namespace
}  // namespace torvek
