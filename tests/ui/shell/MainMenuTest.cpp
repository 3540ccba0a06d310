#include "engine/core/DataContainer.h"
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

using MainMenu = test::ScreenTest;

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
    ASSERT_GT(std::filesystem::remove_all(backup), 0);

    game.Run("restart \n tap LoadGame \n tap Save0");
    EXPECT_EQ(game.Screen(), "NextGameScreen");
    EXPECT_FALSE(std::filesystem::exists(backup));
}

}  // namespace
}  // namespace torvek
