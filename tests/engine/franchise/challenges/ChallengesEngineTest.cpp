/*
 * Follows challenges from the draw through progress and claim to the payment in training points.
 * The tests move the clock by hand to let a set run out, and restart the engine to see what was
 * really stored. The engine is a shared instance; the saver and the socket can be told to be full
 * or busy, which brings out the refusals and failures. The last test checks the shipped templates
 * instead.
 */
#include <chrono>
#include <set>

#include <gmock/gmock.h>

#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/Clock.h"
#include "tests/support/Fixtures.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;
using State = Challenge::ChallengeState;
using Claim = ChallengesEngine::ClaimResult;

class ChallengesEngineTest : public testing::Test, public test::PlainCareer {
protected:
    // Equal bounds fix the target, and the factor of 2 makes the reward twice the target. The
    // returned pointer shares the challenge with the engine, so progress made later shows through
    // it.
    std::shared_ptr<const Challenge> AddDaily(ChallengeType type, float target) {
        ChallengeModel model;
        model.Type = type;
        model.XFactor = 2;
        model.XMinValue = model.XMaxValue = target;
        engine.GenerateChallengeFromModel(model, true);
        return engine.GetDailyChallenges().back();
    }

    int Writes() const { return saver->writes[ChallengesEngine::PREFS_CHALLENGES]; }

    // Restarting first drops what the engine holds in memory, so the value comes from the save.
    // This reads the first daily challenge and throws if none was stored.
    float StoredProgress() {
        engine.RestartGame();
        return engine.GetDailyChallenges().at(0)->Progress;
    }

    ChallengesEngine& engine = ChallengesEngine::GetInstance();
};

TEST_F(ChallengesEngineTest, ADrawFillsInItsTargetAndNeverReachesTheUpperBound) {
    ChallengeModel model;
    model.Description = "Make X shots, all X of them. X";
    model.XFactor = 2.5;
    model.XMinValue = 3;
    model.XMaxValue = 6;
    for (int i = 0; i < 100; ++i) engine.GenerateChallengeFromModel(model, false);

    std::set<std::pair<std::string, int>> drawn;
    for (const auto& challenge : engine.GetWeeklyChallenges())
        drawn.emplace(challenge->Description, challenge->RewardValue);
    // The targets 3, 4 and 5 appear but never 6, and the reward is cut to a whole number: 3 * 2.5
    // = 7.5 gives 7, and 5 * 2.5 = 12.5 gives 12. The closing X has no space after it and stays as
    // text.
    EXPECT_THAT(drawn, testing::ElementsAre(std::pair("Make 3 shots, all 3 of them. X", 7),
                                            std::pair("Make 4 shots, all 4 of them. X", 10),
                                            std::pair("Make 5 shots, all 5 of them. X", 12)));
}

TEST_F(ChallengesEngineTest, EachSetIsReplacedWhenItsTimeIsUp) {
    EXPECT_TRUE(engine.UpdateChallenges());
    const std::string daily = engine.GetDailyChallenges().at(0)->Id;
    const std::string weekly = engine.GetWeeklyChallenges().at(0)->Id;

    data.RestartGame();
    Clock::Advance(24h);
    EXPECT_FALSE(engine.UpdateChallenges());
    EXPECT_EQ(engine.GetDailyChallenges().at(0)->Id, daily);

    Clock::Advance(1ms);
    EXPECT_TRUE(engine.UpdateChallenges());
    EXPECT_NE(engine.GetDailyChallenges().at(0)->Id, daily);
    EXPECT_EQ(engine.GetWeeklyChallenges().at(0)->Id, weekly);

    // This brings the total to seven days and 1 ms, just past the life of the weekly set. The
    // sizes of 5 show that a new set replaces the old one instead of joining it.
    Clock::Advance(6 * 24h);
    EXPECT_TRUE(engine.UpdateChallenges());
    EXPECT_NE(engine.GetWeeklyChallenges().at(0)->Id, weekly);
    EXPECT_EQ(engine.GetDailyChallenges().size(), 5);
    EXPECT_EQ(engine.GetWeeklyChallenges().size(), 5);
}

TEST_F(ChallengesEngineTest, AnotherSlotStartsEmptyAndDrawsNothingWithoutACoach) {
    engine.UpdateChallenges();
    data.RestartGame();
    saver->SetCurrentGameId("other");

    EXPECT_FALSE(engine.UpdateChallenges());
    EXPECT_TRUE(engine.GetDailyChallenges().empty());
}

TEST_F(ChallengesEngineTest, ProgressStopsAtTheTargetAndAtExpiry) {
    const auto points = AddDaily(ChallengeType::SCORE_POINTS, 15);
    const auto training = AddDaily(ChallengeType::TRAIN_PLAYER, 4);
    const auto rebounds = AddDaily(ChallengeType::REBOUNDS, 0);

    // 10 of 15 is 66.67 percent, cut to 66. Setting overwrites instead of adding, so training goes
    // from 3 back to 2, and a target of 0 reads as 0 percent.
    engine.AddPointsScore(10);
    engine.SetProgressToChallengesOfType(ChallengeType::TRAIN_PLAYER, 3, false);
    engine.SetProgressToChallengesOfType(ChallengeType::TRAIN_PLAYER, 2, false);
    EXPECT_EQ(points->GetProgressPercentage(), 66);
    EXPECT_EQ(training->Progress, 2);
    EXPECT_EQ(rebounds->GetProgressPercentage(), 0);
    EXPECT_FALSE(engine.HasWaitingChallenges());

    // 10 + 8 is held at 15, which makes the challenge wait for its claim; from then on a lower
    // value no longer changes it.
    engine.AddPointsScore(8);
    engine.SetProgressToChallengesOfType(ChallengeType::SCORE_POINTS, 1, false);
    EXPECT_EQ(points->Progress, 15);
    EXPECT_TRUE(engine.HasWaitingChallenges());

    Clock::Advance(25h);
    engine.SetProgressToChallengesOfType(ChallengeType::TRAIN_PLAYER, 4, false);
    EXPECT_EQ(training->State, State::IN_PROGRESS);
}

TEST_F(ChallengesEngineTest, TheStarterChainVisitsEveryStepOnceAndInOrder) {
    engine.InitFirstStarterChallenge();
    engine.AccomplishStarterChallenge(StarterStep::OPEN_FARM_TEAM);
    EXPECT_FALSE(engine.HasWaitingChallenges());

    const int pointsBefore = CoachTeam().TrainingPoints;
    std::vector<int> visited;
    // The limit of 20 ends the loop if claimed steps kept coming back.
    while (!engine.GetStarterChallenges().empty() && visited.size() < 20) {
        ASSERT_EQ(engine.GetStarterChallenges().size(), 1);
        const auto step = engine.GetStarterChallenges().front();
        visited.push_back(step->StarterId);
        engine.AccomplishStarterChallenge(step->StarterId);
        // The repeated call must not skip a step. The claim then uses a step fetched before the
        // restart, so its waiting state has to come from the save.
        engine.AccomplishStarterChallenge(step->StarterId);
        engine.RestartGame();
        EXPECT_EQ(engine.ClaimChallenge(*step), Claim::Paid);
    }
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 3, 7, 8, 10, 6, 4, 5, 9));
    EXPECT_EQ(CoachTeam().TrainingPoints, pointsBefore + 11 * 50);
    EXPECT_TRUE(engine.GetWeeklyChallenges().empty());
}

TEST_F(ChallengesEngineTest, AGameCountsForTheStepsThatItsResultAndDayAllow) {
    AddDaily(ChallengeType::PLAY_X_GAMES, 10);
    const struct {
        int step;
        bool hasWon;
        int day;
        bool isDone;
    } cases[] = {{1, false, 0, false}, {1, true, 0, true},   {4, true, 6, false},
                 {4, false, 7, true},  {9, true, 39, false}, {9, false, 40, true}};
    ChallengeModel model;
    model.Type = ChallengeType::STARTER;
    for (const auto& c : cases) {
        // A new step is generated only when the number changes, so the second row of each pair
        // plays on with the step that the first left unfinished. Step 1 needs a win; step 4
        // refuses a win on day 6 but accepts a loss on day 7, and step 9 does the same on days 39
        // and 40.
        if (std::exchange(model.StarterId, c.step) != c.step) engine.GenerateChallengeFromModel(model, false);
        const auto steps = engine.GetStarterChallenges();
        engine.OnCoachGameEnded(c.hasWon, c.day);
        EXPECT_EQ(steps.back()->State == State::WAITING, c.isDone) << c.step << " on day " << c.day;
    }
    EXPECT_EQ(StoredProgress(), 6);
}

TEST_F(ChallengesEngineTest, AClaimPaysOnceAndSavesTheSeasonThatGotThePoints) {
    const auto challenge = AddDaily(ChallengeType::ASSISTS, 1);
    const int pointsBefore = CoachTeam().TrainingPoints;
    EXPECT_EQ(engine.ClaimChallenge(*challenge), Claim::NotWaiting);

    engine.AddAssists();
    socket->isGameInProgress = true;
    EXPECT_EQ(engine.ClaimChallenge(*challenge), Claim::GameInProgress);

    socket->isGameInProgress = false;
    EXPECT_EQ(engine.ClaimChallenge(*challenge), Claim::Paid);
    EXPECT_EQ(engine.ClaimChallenge(*challenge), Claim::NotWaiting);
    EXPECT_EQ(challenge->State, State::COMPLETED);
    ASSERT_TRUE(socket->savedSeason);
    // A target of 1 times the factor 2 pays 2 points. They must already be in the season when it
    // is saved.
    EXPECT_EQ(socket->savedSeason->teams.front()->TrainingPoints, pointsBefore + 2);
    engine.RestartGame();
    EXPECT_TRUE(engine.GetDailyChallenges().empty());
}

TEST_F(ChallengesEngineTest, ASaveDuringAnotherIsWrittenAndAnUnchangedListIsNot) {
    AddDaily(ChallengeType::THREE_POINTS, 10);
    const Task<> first = engine.SaveChallenges();
    ASSERT_FALSE(first.IsDone());
    // The first save is still running when the progress changes, so the second one must add a
    // write of its own.
    engine.AddThreePointer();
    engine.SaveChallenges().Wait();
    EXPECT_EQ(Writes(), 2);

    // No rebounds challenge exists, so the list equals the one last written and the save is
    // skipped.
    engine.AddRebounds();
    engine.SaveChallenges().Wait();
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(StoredProgress(), 1);
}

TEST_F(ChallengesEngineTest, AFailedSaveIsMadeGoodByTheNext) {
    AddDaily(ChallengeType::THREE_POINTS, 10);
    saver->isFull = true;
    engine.AddProgressToChallengesOfType(ChallengeType::THREE_POINTS, 3, true);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1);
    EXPECT_THROW(engine.SaveChallenges().Wait(), std::runtime_error);

    saver->isFull = false;
    // Nothing has changed since the failed write, yet this save must not be skipped: a list counts
    // as stored only once its write has succeeded.
    engine.SaveChallenges().Wait();
    EXPECT_EQ(StoredProgress(), 3);
}

TEST(ChallengeAssetTest, EveryTemplateCanBeFinishedAndPays) {
    using enum ChallengeModel::ChallengeType;
    const auto models = JsonConverter::FromResFile<ChallengeModels>(ChallengeModels::RESOURCE).ListChallengeModels;
    EXPECT_GE(std::ranges::count(models, true, &ChallengeModel::IsDaily), 10);
    EXPECT_GE(std::ranges::count(models, true, &ChallengeModel::IsWeekly), 10);

    const std::set counted = {SCORE_POINTS, TRAIN_PLAYER, PLAY_X_GAMES, THREE_POINTS, REBOUNDS, ASSISTS};
    const std::set oneOff = {STADIUM_EVENT, PLAYER_WEEK_TITLE, MVP_TITLE, COTY_TITLE};
    for (const ChallengeModel& model : models) {
        SCOPED_TRACE(model.Title);
        // The lowest target is the worst case, as a reward cut to a whole number can vanish: 0.5 *
        // 1 would pay 0.
        EXPECT_GT(model.GetReward(static_cast<int>(model.XMinValue)), 0);
        if (oneOff.contains(model.Type)) {
            EXPECT_EQ(model.XMaxValue, 1);
            continue;
        }
        EXPECT_TRUE(counted.contains(model.Type));
        EXPECT_THAT(model.Description, testing::HasSubstr(" X "));
        EXPECT_TRUE(model.Type != TRAIN_PLAYER || model.XMaxValue <= 6);
    }
}

}  // namespace
}  // namespace torvek
