// Random events and the favourite player, in a running career.
#include <gtest/gtest.h>

#include "engine/basketball/awards/BasketPlayerGoalMetadata.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/model/GameSettings.h"
#include "engine/franchise/achievements/AchievementsEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "engine/franchise/traits/WillEngine.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using enum RandomEventReward::RewardType;
using enum TorvekEngine::LevelUpResult;

constexpr char EVENT_WITH_ACHIEVEMENT[] = "caa42bf1-4bb6-4c8e-b64f-5c86d4ecf17b";

class CoachDecisions : public testing::Test, public test::Career {
protected:
    CoachDecisions() {
        pilot->Step();
        // With morale and energy at 50, expected results are plain sums: +10 morale gives 60 and
        // -20 energy gives 30.
        for (const auto& player : CoachTeam().ListPlayers) player->morale = player->energy = 50;
        Star().nickname.clear();
    }

    // Both helpers look the player up again at each call, so they can be used after Restart(),
    // when a reference taken earlier may belong to the old career. They need a roster that is not
    // empty.
    BasketballPlayer& Star() const { return *CoachTeam().ListPlayers.front(); }
    BasketballPlayer& Reserve() const { return *CoachTeam().ListPlayers.back(); }
    double StadiumMoney() const {
        return StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(CoachTeam().id)->Money;
    }

    // Puts one choice, at index 0, into the event and waits until its answer has been worked
    // through. The id and the IsUnique flag stay as the test set them; an empty playerId makes the
    // event one about nobody.
    void Answer(const std::string& playerId, std::vector<RandomEventReward> rewards) {
        event.SelectedPlayerId = playerId;
        event.ListChoices = {{.ListRewards = std::move(rewards), .ShouldSaveForLater = true}};
        TorvekEngine::AnswerRandomEvent(event, 0).Wait();
    }

    TorvekEngine::LevelUpResult LevelUp() {
        return TorvekEngine::LevelUpFavoritePlayer(League(), CoachTeam(), Star()).Wait();
    }

    RandomEvent event{.Id = EVENT_WITH_ACHIEVEMENT, .IsUnique = true};
    AchievementsEngine& achievements = AchievementsEngine::GetInstance();
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    WillEngine& traits = WillEngine::GetInstance();
};

TEST_F(CoachDecisions, AnAnswerIsPaidRecordedAndSaved) {
    const int points = CoachTeam().TrainingPoints;
    const int fans = CoachTeam().popularity;
    const int popularity = Star().popularity;
    const double money = StadiumMoney();
    // The order of the list matters. The second nickname does not replace the first, homesick is
    // added and then taken away, and the trait unknown is not added, so inseparable is the one
    // trait left.
    Answer(Star().id, {{TRAINING_POINTS, -30},
                       {STADIUM_MONEY, 40},
                       {FANS, 7},
                       {MORALE, 10},
                       {ENERGY, -20},
                       {POPULARITY, 1},
                       {NICKNAME, 0, "First"},
                       {NICKNAME, 0, "Second"},
                       {TRAIT, 0, "", "homesick"},
                       {TRAIT, 0, "", "inseparable"},
                       {TRAIT_REMOVE, 0, "", "homesick"},
                       {TRAIT, 0, "", "unknown"}});
    // Restarting before the checks makes them read what was saved, not what is still in memory.
    Restart();

    EXPECT_EQ(CoachTeam().TrainingPoints, points - 30);
    EXPECT_EQ(CoachTeam().popularity, fans + 7);
    EXPECT_EQ(StadiumMoney(), money + 40);
    EXPECT_EQ(std::tuple(Star().morale, Star().energy, Star().popularity), std::tuple(60, 30, popularity + 1));
    EXPECT_EQ(Star().nickname, "First");
    EXPECT_EQ(Reserve().morale, 50);
    EXPECT_EQ(traits.GetTraitsForPlayer(Star()).size(), 1u);
    EXPECT_TRUE(traits.HasPlayerTrait(Star(), "inseparable"));
    EXPECT_EQ(Coach().ListUniqueEvents, std::vector<std::string>{EVENT_WITH_ACHIEVEMENT});
    EXPECT_EQ(Coach().ListSavedEventsData.size(), 1u);
    EXPECT_TRUE(achievements.HasUnlockedAchievement(achievements.Achievements.ListAchievements.at(45).Id));
}

TEST_F(CoachDecisions, TheWholeTeamIsRewardedOnlyWhenTheEventIsAboutNobody) {
    // A whole new event also drops the IsUnique flag set by the fixture, so ListUniqueEvents must
    // stay empty.
    event = {.Id = "ordinary"};
    // An id that matches no player must reward nobody. If these 10 points went to the team, the
    // morale checked below would be 65 and not 50 + 5 = 55.
    Answer("somebody who has left", {{MORALE, 10}});
    Answer("", {{MORALE, 5}, {ENERGY, -5}, {POPULARITY, 1}, {NICKNAME, 0, "Nobody"}, {TRAIT, 0, "", "zen"}});
    EXPECT_THROW(TorvekEngine::AnswerRandomEvent(event, 1).Wait(), std::out_of_range);

    EXPECT_EQ(std::pair(Reserve().morale, Reserve().energy), std::pair(55, 45));
    EXPECT_TRUE(Coach().ListUniqueEvents.empty());
    EXPECT_TRUE(achievements.GetListUnlockedAchievements().empty());
}

TEST_F(CoachDecisions, AGameCountsTowardsTheFavoritesGoalInItsOwnColumn) {
    // Indexed by the goal's Type. The line set below gives 2 points from one basket, 1 + 2 = 3
    // rebounds, 4 assists, 5 blocks and 6 steals; as the five numbers differ, counting the wrong
    // column shows up.
    constexpr int EXPECTED_BY_TYPE[] = {2, 3, 4, 5, 6};
    goals.DesignateAsFavoritePlayer(Star());
    const std::string starId = Star().id;

    for (const auto& metadata : goals.GetGoalMetadatas()) {
        PlayUntilNextMoveIs(Autopilot::Move::PlayGame);
        PlayerGoal& goal = goals.ExportGoalData()->MapPlayerIdAndGoal.at(starId);
        goal.MetadataId = metadata->Id;
        goal.Target = 100;
        goal.CurrentProgress = 0;

        const auto game = CoachGame::StartOrResume(League(), {});
        CoachGame::SkipToEnd(*game);
        BasketGameStats& line =
            (game->HomeTeam->id == CoachTeam().id ? game->homeTeamStats : game->visitorTeamStats)[starId];
        // The simulated line is wiped after SkipToEnd() and before Close(), which counts the game
        // towards the goal, so the progress comes from the numbers set here.
        line = {};
        line.twoPointsFGMade = line.offensiveRebounds = 1;
        line.defensiveRebounds = 2;
        line.assists = 4;
        line.blocks = 5;
        line.steals = 6;
        CoachGame::Close(League(), *game, {});

        const auto type = goals.GetPlayerGoalMetadata<BasketPlayerGoalMetadata>(goal)->Type;
        EXPECT_EQ(goal.CurrentProgress, EXPECTED_BY_TYPE[static_cast<int>(type)]) << metadata->Id;
    }
}

TEST_F(CoachDecisions, ALevelNeedsItsGoalAndItsPriceAndBringsItsTraining) {
    const int shooting = Star().TrainingBonus;
    goals.DesignateAsFavoritePlayer(Star());
    for (int level = 1; level <= goals.GetMaxLevel(); ++level) {
        EXPECT_EQ(LevelUp(), NotAvailable);
        goals.IncrementGoalCounter(Star(), 10'000);
        // One point below the price must be refused and the exact price accepted, which leaves 0
        // points once the level is paid.
        CoachTeam().TrainingPoints = goals.GetLevelUpPrice(Star()) - 1;
        EXPECT_EQ(LevelUp(), NotEnoughPoints);
        ++CoachTeam().TrainingPoints;
        EXPECT_EQ(LevelUp(), Done);
        Restart();

        EXPECT_EQ(CoachTeam().TrainingPoints, 0);
        EXPECT_EQ(goals.GetPlayerCurrentLevel(Star()), level);
        // The comparison adds 0 or 1: level 1 leaves the bonus as it was, and from level 2 on it
        // is one higher, without growing again later.
        EXPECT_EQ(Star().TrainingBonus, shooting + (level >= 2));
        EXPECT_EQ(Star().HasTrainedDefense, level >= 3);
    }
    EXPECT_EQ(LevelUp(), NotAvailable);
}

TEST_F(CoachDecisions, StayInTheirOwnSlot) {
    goals.DesignateAsFavoritePlayer(Star());
    Answer(Star().id, {{TRAIT, 0, "", "zen"}});
    // Opens a new slot after the first has gained a favourite and a trait. State left behind in
    // the engines' shared instances would show up in the checks below.
    data.RestartGame();
    data.AddNewSave();

    EXPECT_EQ(goals.GetFavoritePlayerId(), "");
    EXPECT_TRUE(traits.GetMapPlayerIdAndTraits().empty());
    EXPECT_TRUE(achievements.GetListUnlockedAchievements().empty());
}

TEST_F(CoachDecisions, ANewCoachIsAskedSomethingInTheFirstWeek) {
    int eventsCount = 0;
    pilot->onRandomEvent = [&](const auto&) { ++eventsCount; };
    PlayUntilDay(5);
    EXPECT_GE(eventsCount, 1);
}

}  // namespace
}  // namespace torvek
