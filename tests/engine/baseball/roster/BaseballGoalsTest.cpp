/*
 * Draws goals for one generated batter and one generated pitcher and checks each goal against the
 * metadata it came from. The sport and an in-memory save slot are set before the goal engine gets
 * its two metadata files. Each pass then designates a player, reads his goal and follows it back
 * to its metadata.
 */
#include <gtest/gtest.h>

#include "engine/baseball/roster/BaseballPlayerGoalMetadata.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "platform/Resources.h"
#include "tests/support/baseball/Teams.h"

namespace torvek::test {
namespace {

using Type = BaseballPlayerGoalMetadata::GoalType;

// A favourite batter gets a batter's goal and a favourite pitcher a pitcher's, from the shipped goals.
TEST(BaseballGoals, EachFavouriteGetsAGoalOfHisRole) {
    Resources::SetSport("baseball");
    DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
    DataContainer::Instance().DataSaver->SetCurrentGameId("slot");
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    goals.InitMetadata(JsonConverter::FromResFile<PlayerGoalGenericMetadatas>(PlayerGoalGenericMetadatas::RESOURCE),
                       JsonConverter::FromResFile<BaseballGoalMetadatas>(BaseballGoalMetadatas::RESOURCE));

    const auto batter = GeneratedBatter("CF");
    const auto pitcher = GeneratedPitcher();
    // One draw could match the role by luck, so each player is designated twenty times.
    for (int draw = 0; draw < 20; ++draw) {
        for (const SportsPlayer* player : std::vector<const SportsPlayer*>{batter.get(), pitcher.get()}) {
            goals.DesignateAsFavoritePlayer(*player);
            const auto goal = goals.GetPlayerGoal(*player);
            ASSERT_TRUE(goal.has_value());
            const auto* metadata = goals.GetPlayerGoalMetadata<BaseballPlayerGoalMetadata>(*goal);
            ASSERT_NE(metadata, nullptr);
            EXPECT_EQ(metadata->IsForBatters, player == batter.get()) << metadata->Id;
            EXPECT_GE(goal->Target, metadata->MinRange);
            EXPECT_LE(goal->Target, metadata->MaxRange);
            // GoalType keeps the batters' goals before K and the pitchers' from K on, so a
            // batter's goal added after K would fail here.
            EXPECT_EQ(metadata->Type >= Type::K, player == pitcher.get()) << metadata->Id;
        }
    }
}

}  // namespace
}  // namespace torvek::test
