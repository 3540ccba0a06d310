/*
 * Tests the battle pass from its threshold rules up to claims that grant a reward and save
 * progress. The rule tests work on tracks alone; the claim tests run a whole career over a saver
 * that can be told to refuse writes. A claim pays its reward and records the step on the free or
 * premium track, and the tests compare the progression in memory with the profile read back from
 * the saver. The last tests move the clock as well as the week number, since both decide when the
 * tracks start over.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/battle_pass/BattlePass.h"
#include "online/battle_pass/BattlePassClaim.h"
#include "platform/Clock.h"
#include "platform/MainLoop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using RewardType = BattlePassStep::RewardType;

// Ids are the list's size before each push, so they count 0, 1, 2 and match the index, as in the
// shipped tracks.
BattlePass Track(std::initializer_list<int> thresholds) {
    BattlePass pass;
    for (const int xp : thresholds)
        pass.ListSteps.push_back({.Id = static_cast<int>(pass.ListSteps.size()), .XpNeeded = xp});
    return pass;
}

TEST(BattlePassRules, LevelProgressAndClaimsFollowTheThresholds) {
    const BattlePass pass = Track({100, 200, 300});
    EXPECT_EQ(pass.GetLevel(200), 2);
    // A threshold that is met exactly bounds neither side: at 200 the nearest one below is 100 and
    // the nearest above is 300. Below the first threshold the lower bound is 0, and past the last
    // there is no upper bound.
    EXPECT_EQ(pass.GetProgress(200).lower, 100);
    EXPECT_EQ(pass.GetProgress(200).upper, 300);
    EXPECT_EQ(pass.GetProgress(0).lower, 0);
    EXPECT_EQ(pass.GetProgress(0).upper, 100);
    EXPECT_EQ(pass.GetProgress(301).upper, std::nullopt);
    EXPECT_EQ(pass.GetProgress(301).lower, 300);

    // A lastClaimed of -1 means that nothing has been claimed yet. Step 1 has the threshold 200,
    // so 200 XP does not open it and 201 does.
    const struct {
        int step;
        int lastClaimed;
        int xp;
        bool isClaimable;
    } cases[] = {
        {0, -1, 200, true}, {1, -1, 200, false},  // in turn
        {1, 0, 200, false}, {1, 0, 201, true},    // more than its threshold, not as much
        {2, 1, 200, false}, {0, 0, 200, false},   // too far; claimed already
    };
    for (const auto& [step, lastClaimed, xp, isClaimable] : cases) {
        EXPECT_EQ(pass.ListSteps[step].IsClaimable(false, lastClaimed, xp), isClaimable)
            << "step " << step << " after " << lastClaimed << " with " << xp;
    }
    // The same step and XP as the first case above, which is claimable; the flag alone closes it.
    EXPECT_FALSE(pass.ListSteps[0].IsClaimable(true, -1, 200));
    EXPECT_TRUE(pass.ListSteps[0].IsClaimed(0));
    EXPECT_FALSE(pass.ListSteps[1].IsClaimed(0));
}

TEST(BattlePassRules, TheShippedTracksCountFromZeroAndGrantWhatExists) {
    DataContainer::Instance().DataSaver = std::make_shared<MemoryDataSaver>();
    EXPECT_FALSE(BattlePass::Free().IsPremium);
    EXPECT_TRUE(BattlePass::Premium().IsPremium);
    std::set<RewardType> types;
    for (const BattlePass* pass : {&BattlePass::Free(), &BattlePass::Premium()}) {
        ASSERT_GE(pass->ListSteps.size(), 8u);
        // Starting at -1 lets the first step need 0 XP while still requiring each later threshold
        // to be higher than the one before.
        int previous = -1;
        for (std::size_t i = 0; i < pass->ListSteps.size(); ++i) {
            const BattlePassStep& step = pass->ListSteps[i];
            EXPECT_EQ(step.Id, static_cast<int>(i));
            EXPECT_GT(step.XpNeeded, previous);
            previous = step.XpNeeded;
            types.insert(step.Type);
            if (step.Type == RewardType::SagaItem) {
                EXPECT_TRUE(EconomicsEngine::GetInstance().GetItemById(step.SagaItemId)) << step.SagaItemId;
                EXPECT_GE(step.SagaItemQuantity, 1);
            }
            if (step.Type == RewardType::TrainingPoints) {
                EXPECT_GT(step.TrainingPoints, 0);
            }
        }
    }
    // Counted over both tracks together, so a single track need not offer all three kinds of
    // reward.
    EXPECT_EQ(types.size(), 3u);
}

class Claims : public testing::Test {
protected:
    Claims() { career.pilot->Step(); }  // founds the career

    // Looked up afresh at each call, so it also gives the right object after career.Restart().
    BattlePassProgression& Progression() {
        return *DataContainer::Instance().GetGlobalPlayerProfile()->BattlePassProgression;
    }
    std::shared_ptr<GlobalPlayerProfile> SavedProfile() {
        return saver->Load<GlobalPlayerProfile>(DataContainer::PREFS_PLAYER_GLOBAL, false);
    }
    // Wait throws if the claim was refused, so a test that calls this helper also checks that the
    // claim went through. The main loop is settled before waiting.
    void Claim(const BattlePassStep& step, bool isPremium, int week = 12) {
        auto claim = BattlePassClaim::Claim(step, isPremium, week, career.store.GetSeason(),
                                            career.store.GetSeason()->getTeamById(career.Coach().TeamId));
        MainLoop::Settle();
        claim.Wait();
    }

    // Must stay above `career`, which is built from it: members are initialised in the order they
    // are declared.
    std::shared_ptr<test::MortalSaver> saver = std::make_shared<test::MortalSaver>();
    test::Career career{saver};
};

TEST_F(Claims, EachKindOfRewardIsGrantedAndTheClaimSavedOnItsTrack) {
    const int pointsBefore = career.CoachTeam().TrainingPoints;
    Claim({.Id = 0, .Type = RewardType::TrainingPoints, .TrainingPoints = 15}, false);
    Claim({.Id = 0, .Type = RewardType::SagaItem, .SagaItemId = "reset", .SagaItemQuantity = 3}, true);
    Claim({.Id = 1, .Type = RewardType::Elite}, true, 12);

    EXPECT_EQ(career.CoachTeam().TrainingPoints, pointsBefore + 15);
    // After the restart the points must come from what was saved, not from the team still in
    // memory.
    career.Restart();
    EXPECT_EQ(career.CoachTeam().TrainingPoints, pointsBefore + 15);
    EXPECT_EQ(saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false)->GetItemsCount("reset"), 3);
    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BattlePassProgression->LastClaimedFreeRewardLevel, 0);
    EXPECT_EQ(saved->BattlePassProgression->LastClaimedPremiumRewardLevel, 1);
    EXPECT_THAT(saved->BattlePassProgression->ListSeasonTitles, ElementsAre(12));
}

TEST_F(Claims, AClaimWhoseRewardCouldNotBeSavedIsStillRecorded) {
    saver->RefuseWritesBut(DataContainer::PREFS_PLAYER_GLOBAL);  // the reward's save fails in the middle of a claim
    Claim({.Id = 0, .Type = RewardType::TrainingPoints, .TrainingPoints = 15}, false);
    Claim({.Id = 0, .Type = RewardType::SagaItem, .SagaItemId = "legend"}, true);
    // One logged error for each claim. Neither reaches the caller, as Claim would then have
    // thrown, and the recorded level keeps a step from being claimed twice.
    EXPECT_EQ(test::TakeLoggedErrors().size(), 2u);

    const auto saved = SavedProfile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BattlePassProgression->LastClaimedFreeRewardLevel, 0);
    EXPECT_EQ(saved->BattlePassProgression->LastClaimedPremiumRewardLevel, 0);
}

TEST_F(Claims, TrainingPointsWithNoCareerToTakeThemAreRefusedAndNothingIsRecorded) {
    // This claim on the other track succeeds and writes the profile, so there is a saved one to
    // look at below.
    Claim({.Id = 0, .Type = RewardType::SagaItem, .SagaItemId = "reset"}, true);
    auto claim = BattlePassClaim::Claim({.Id = 0, .Type = RewardType::TrainingPoints, .TrainingPoints = 15}, false, 12,
                                        nullptr, nullptr);
    MainLoop::Settle();
    EXPECT_THROW(claim.Wait(), BattlePassClaim::Refused);

    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(SavedProfile()->BattlePassProgression->LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(Progression().LastClaimedPremiumRewardLevel, 0);
}

TEST_F(Claims, ANewWeekStartsBothTracksOver) {
    Progression().CheckCurrentWeek(12);
    Claim({.Id = 0, .Type = RewardType::SagaItem, .SagaItemId = "reset"}, false);
    Progression().CheckCurrentWeek(12);
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, 0);
    // The clock has to move too: a new week number within the same calendar week does not reopen
    // the tracks, as the next test shows.
    Clock::Advance(std::chrono::days(7));
    Progression().CheckCurrentWeek(13);
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(Progression().LastClaimedPremiumRewardLevel, -1);
}

// A server that names another week at every fetch gets one claim of each step a week, as the honest one does: the
// pass's screen checks the week and then claims, six times a day for two weeks here.
TEST_F(Claims, AServerThatMovesTheWeekAtEveryFetchGivesOneClaimAWeek) {
    const int pointsBefore = career.CoachTeam().TrainingPoints;
    const BattlePassStep step{.Id = 0, .Type = RewardType::TrainingPoints, .TrainingPoints = 5};
    int week = 12;
    for (int day = 0; day < 14; ++day) {
        for (int round = 0; round < 6; ++round) {
            // Names a new week at each of the 84 fetches, from 12 up to 95. The claim below passes
            // on the week that the progression holds, not the one just named.
            Progression().CheckCurrentWeek(week++);
            // 1'000 XP is ample, so the last claimed level decides: -1 lets the claim through and
            // 0 stops it until the tracks start over.
            if (step.IsClaimable(false, Progression().LastClaimedFreeRewardLevel, 1'000)) {
                Claim(step, false, Progression().CurrentWeek);
            }
        }
        Clock::Advance(std::chrono::days(1));
    }
    // Thursday to Thursday, two weeks: three calendar weeks.
    EXPECT_EQ(career.CoachTeam().TrainingPoints, pointsBefore + 3 * 5);

    // The week it holds is saved with the claim, and a restart does not reopen it.
    career.Restart();
    // Yet another week number, but still in the calendar week of the last claim, so the level
    // stays 0 instead of going back to -1.
    Progression().CheckCurrentWeek(week++);
    EXPECT_EQ(Progression().LastClaimedFreeRewardLevel, 0);
}

}  // namespace
}  // namespace torvek
