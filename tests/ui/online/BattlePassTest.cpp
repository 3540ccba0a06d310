/*
 * Drives the battle pass screen through a simulated game and a fake server, from the hub's button
 * to the claimed reward. The fixture enables a tournament for week 12, and each test chooses the
 * account's experience as it opens the pass. A claim leaves its mark in two places, the
 * progression in the global player profile and the training points of the coach's team, and the
 * tests compare both with the step tables of BattlePass.
 */
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/franchise/wallet/EconomicsEngine.h"
#include "online/battle_pass/BattlePass.h"
#include "tests/ui/online/support/OnlineTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/online/battle_pass/BattlePassScreen.h"

namespace torvek::test {
namespace {

class MpBattlePass : public OnlineTest {
protected:
    MpBattlePass() {
        server.tournament.isEnabled = true;
        server.tournament.week = 12;
        server.tournament.BattlePassMessage = "Double experience on Sunday";
    }

    // The experience is stored before the hub opens, so that the account is complete by the time
    // the pass is drawn from it.
    void OpenPass(int xp) {
        server.account.BattlePassXp = xp;
        OpenHub();
        game.Tap("BattlePass");
    }

    // Gives a reference into the live profile: a test can plant old claims through it and later
    // read what the screen wrote.
    static BattlePassProgression& Progress() {
        return *DataContainer::Instance().GetGlobalPlayerProfile()->BattlePassProgression;
    }
    int TrainingPoints() const {
        return BasketballDataContainer::Instance().GetSeason()->getTeamById(CoachTeamId())->TrainingPoints;
    }
};

TEST_F(MpBattlePass, WithoutTheWeeksTournamentThePassIsClosed) {
    server.tournament.isEnabled = false;
    OpenPass(100);
    game.Wait(50);
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    EXPECT_TRUE(game.Shows("The battle pass opens with the week's tournament."));
}

TEST_F(MpBattlePass, ShowsTheWeekTheLevelAndTheWayToTheNextStep) {
    OpenPass(200);
    ASSERT_EQ(game.Screen(), "MP/BattlePassScreen");
    EXPECT_TRUE(game.Shows("Battle pass · week 12"));
    EXPECT_TRUE(game.Shows("Double experience on Sunday"));
    const BattlePass& free = BattlePass::Free();
    EXPECT_EQ(game.TextOf("PassLevel"), std::to_string(free.GetLevel(200)));

    // An item's step counts it with the mark that every screen uses.
    const auto& steps = BattlePass::Premium().ListSteps;
    const auto item = std::ranges::find(steps, BattlePassStep::RewardType::SagaItem, &BattlePassStep::Type);
    ASSERT_NE(item, steps.end());
    // The step's place in the list is part of the widget's name: an item at index 3 is read from
    // PremiumTrackStep3.
    EXPECT_THAT(game.TextOf("PremiumTrackStep" + std::to_string(item - steps.begin())),
                testing::StartsWith("×" + std::to_string(item->SagaItemQuantity) + " "));
    // Reading the upper bound needs a free step beyond 200 experience.
    EXPECT_EQ(game.TextOf("PassXp"), "200/" + std::to_string(*free.GetProgress(200).upper));
}

TEST_F(MpBattlePass, ExperienceBeyondEveryStepFillsTheBar) {
    const BattlePass& free = BattlePass::Free();
    // One point past the last threshold is the least that lies beyond every step.
    OpenPass(free.ListSteps.back().XpNeeded + 1);
    EXPECT_EQ(game.TextOf("PassXp"), "MAX");
    EXPECT_EQ(game.TextOf("PassLevel"), std::to_string(free.ListSteps.size()));
}

TEST_F(MpBattlePass, StepsAreClaimedOnceInTurnAndEachTrackKeepsItsOwn) {
    // Last week's claims count for nothing now.
    Progress().CurrentWeek = 11;
    // Had this claim still counted in week 12, steps 0 and 1 would already be taken and the taps
    // below would find nothing to claim.
    Progress().LastClaimedPremiumRewardLevel = 4;
    const BattlePass& premium = BattlePass::Premium();
    OpenPass(premium.ListSteps[1].XpNeeded + 1);
    ASSERT_EQ(premium.ListSteps[1].Type, BattlePassStep::RewardType::TrainingPoints);
    const int points = TrainingPoints();

    // Step 1 has been earned, but stays shut until step 0 is claimed.
    EXPECT_FALSE(game.CanTap("PremiumTrackStep1Claim"));
    game.Tap("PremiumTrackStep0Claim");
    game.DoubleTap("PremiumTrackStep1Claim");  // the second tap comes while the season is saved
    // The sum holds step 1's points a single time, so the double tap paid once. It also relies on
    // step 0 paying no training points.
    EXPECT_EQ(TrainingPoints(), points + premium.ListSteps[1].TrainingPoints);
    // Claimed levels are indexes from zero: 1 means that steps 0 and 1 are taken, -1 that none is.
    EXPECT_EQ(Progress().LastClaimedPremiumRewardLevel, 1);
    EXPECT_EQ(Progress().LastClaimedFreeRewardLevel, -1);
    EXPECT_EQ(Progress().CurrentWeek, 12);
    EXPECT_THAT(server.hostedEvents, testing::Contains("EVENT_BATTLE_PASS_CLAIM"));
    EXPECT_FALSE(game.CanTap("PremiumTrackStep2Claim"));  // not enough experience
}

TEST_F(MpBattlePass, TrainingPointsWithNoTeamToTakeThemAreRefusedAndStayToBeClaimed) {
    OpenPass(100);
    ASSERT_EQ(BattlePass::Free().ListSteps[0].Type, BattlePassStep::RewardType::TrainingPoints);
    // The cast to a reference throws if another screen is current, which ends the test here.
    dynamic_cast<BattlePassScreen&>(*game.Screens().CurrentScreen()).coachTeam = nullptr;  // as with no career
    game.Tap("Track1");
    game.Tap("FreeTrackStep0Claim");

    EXPECT_TRUE(game.Shows("Training points go to your team. Open a career to claim them."));
    EXPECT_EQ(Progress().LastClaimedFreeRewardLevel, -1);
    EXPECT_TRUE(game.CanTap("FreeTrackStep0Claim"));
    EXPECT_THAT(server.hostedEvents, testing::Not(testing::Contains("EVENT_BATTLE_PASS_CLAIM")));
}

}  // namespace
}  // namespace torvek::test
