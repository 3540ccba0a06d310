/*
 * Takes a favorite player through goals, level-ups and a change of favorite. The metadata must be
 * loaded with Init before a player is designated; progress then fills the current goal, and each
 * level-up spends the team's training points and raises the next target until the last level.
 */
#include <gtest/gtest.h>

#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

// Stands for a sport whose goals suit only some players.
struct GoalOfTen : PlayerGoalMetadata {
    GoalOfTen(std::string id, int forAge) : forAge(forAge) {
        Id = std::move(id);
        MinRange = MaxRange = 10;
    }
    bool IsFor(const SportsPlayer& player) const override { return player.age == forAge; }

    int forAge;
};

class TheGoals : public testing::Test, public test::PlainCareer {
protected:
    // The unsuitable goal comes first, so an engine that ignored IsFor would fail the check for
    // "mine".
    void Init() {
        const struct {
            std::vector<std::shared_ptr<GoalOfTen>> ListGoalMetadatas;
        } asset{{std::make_shared<GoalOfTen>("for elders", 40), std::make_shared<GoalOfTen>("mine", player.age)}};
        engine.InitMetadata({.TrainingPointsRequiredForLevelUp = {50, 100, 200}, .MaxLevel = 3}, asset);
    }

    PlayerGoalsEngine& engine = PlayerGoalsEngine::GetInstance();
    SportsPlayer& player = *CoachTeam().Roster().front();
};

TEST_F(TheGoals, GrowWithEachLevelUpToTheLast) {
    Init();
    engine.DesignateAsFavoritePlayer(player);
    for (const int target : {10, 20, 30}) {
        engine.RestartGame();
        EXPECT_EQ(engine.GetPlayerGoal(player).value().Target, target);
        EXPECT_EQ(engine.GetPlayerGoal(player)->MetadataId, "mine");
        // A negative amount counts by its size: for a target of 10, 1 - 10 adds 9, one short.
        // Adding 7 makes 16, which is held at 10.
        engine.IncrementGoalCounter(player, 1 - target);
        EXPECT_FALSE(engine.IsLevelUpAvailable(player));
        engine.IncrementGoalCounter(player, 7);
        EXPECT_EQ(engine.GetPlayerGoal(player)->CurrentProgress, target);
        EXPECT_TRUE(engine.IsLevelUpAvailable(player));
        engine.LevelUpPlayer(CoachTeam(), player);
    }
    EXPECT_TRUE(engine.GetPlayerGoal(player)->IsFinished());
    EXPECT_FALSE(engine.IsLevelUpAvailable(player));
    // The three level-ups cost 50 + 100 + 200 = 350.
    EXPECT_EQ(CoachTeam().TrainingPoints, 500 - 350);
}

TEST_F(TheGoals, AFormerFavoriteKeepsTheLevelButNotTheProgress) {
    test::PlainPlayer stranger;
    stranger.age = 30;
    EXPECT_THROW(engine.DesignateAsFavoritePlayer(stranger), std::logic_error);

    Init();
    engine.DesignateAsFavoritePlayer(player);
    engine.LevelUpPlayer(CoachTeam(), player);
    engine.IncrementGoalCounter(player, 5);
    engine.DesignateAsFavoritePlayer(stranger);
    EXPECT_FALSE(engine.HasFavoritePlayer(CoachTeam().Roster()));
    // Neither goal suits an age of 30, so a favorite can be without one.
    EXPECT_FALSE(engine.GetPlayerGoal(stranger));

    engine.DesignateAsFavoritePlayer(player);
    EXPECT_TRUE(engine.HasFavoritePlayer(CoachTeam().Roster()));
    // Level 1 outlived the change of favorite, while the progress of 5 is gone.
    EXPECT_EQ(engine.GetPlayerCurrentLevel(player), 1);
    EXPECT_EQ(engine.GetPlayerGoal(player).value().CurrentProgress, 0);
}

}  // namespace
}  // namespace torvek
