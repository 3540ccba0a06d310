/*
 * Checks when achievements pay their points and what survives a restart. The fixture loads four
 * achievements in two categories, DRAFT with three and GOAT with one, and the tests unlock them by
 * their position in that list, not by id.
 */
#include <gtest/gtest.h>

#include "engine/franchise/achievements/AchievementsEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

class TheAchievements : public testing::Test, public test::PlainCareer {
protected:
    TheAchievements() {
        using enum Achievement::AchievementCategory;
        engine.Init({{{.Id = "a", .Category = DRAFT, .Xp = 10},
                      {.Id = "b", .Category = DRAFT, .Xp = 20},
                      {.Id = "alone", .Category = GOAT, .Xp = 100},
                      {.Id = "c", .Category = DRAFT, .Xp = 30.5f}}});
    }

    AchievementsEngine& engine = AchievementsEngine::GetInstance();
};

TEST_F(TheAchievements, ACategoryPaysOnceWhenItIsComplete) {
    EXPECT_TRUE(engine.UnlockAchievement(0, true));
    EXPECT_TRUE(engine.UnlockAchievement(3, true));
    EXPECT_EQ(engine.GetPlayerXp(), 1);
    EXPECT_TRUE(engine.UnlockAchievement(1, true));
    EXPECT_FALSE(engine.UnlockAchievement(1, true));
    // DRAFT pays 10 + 20 + 30.5 = 60.5 on its last unlock, and the total goes from 1 to 61: the
    // half point is dropped.
    EXPECT_EQ(engine.GetPlayerXp(), 61);

    EXPECT_THROW(engine.UnlockAchievement(4, true), std::out_of_range);
    EXPECT_THROW(engine.UnlockAchievement(-1, true), std::out_of_range);
    EXPECT_EQ(engine.ListAchievementsToUnlock, (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(TheAchievements, PointsAreAlwaysStoredAndTheListOnlyOnRequest) {
    saver->Save(AchievementsEngine::PREFS_XP, 0, true);
    engine.UnlockAchievement(0, true);
    // The single entry of GOAT completes its category at once. Its 100 points survive the restart,
    // although false keeps its id out of the stored list.
    engine.UnlockAchievement(2, false);
    engine.RestartGame();

    EXPECT_EQ(engine.GetListUnlockedAchievements(), std::vector<std::string>{"a"});
    EXPECT_EQ(engine.GetPlayerXp(), 101);
}

}  // namespace
}  // namespace torvek
