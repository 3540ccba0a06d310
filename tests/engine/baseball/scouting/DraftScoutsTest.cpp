/*
 * Tests the team's draft scouts: what they add to the chance of revealing a prospect, who is
 * credited for one, how the staff changes at the season's end and what a scout costs. The engine
 * is a singleton that outlives each test, so the fixture gives it an empty in-memory slot and new
 * metadata every time. Tests then hire scouts into jobs and read the staff back from the engine.
 */
#include <gtest/gtest.h>

#include "engine/baseball/market/BaseballDraftClass.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

struct RetirementNotes : test::SilentPostman {
    void SendScoutRetiringMessage(const std::string& name, int) override { retired.push_back(name); }
    std::vector<std::string> retired;
};

class DraftScoutsTest : public testing::Test {
protected:
    DraftScoutsTest() {
        // The slot must be in place before the metadata goes in, because the engine keeps its
        // staff there. The members below are already initialized when this body runs.
        saver->SetCurrentGameId("test");
        DataContainer::Instance().DataSaver = saver;
        ScoutingMetadata metadata;
        metadata.ListNicknames = {"Lantern"};
        metadata.ListScoutBios = {"EPITHET"};
        metadata.ListEpithets = {"Old hand"};
        scouting.InitMetadata(metadata);
    }

    // The returned scout is the same object that the staff holds, so a test can set his skills or
    // read his credit after hiring him.
    std::shared_ptr<DraftScout> Hire(DraftScouts::ScoutType job) {
        auto scout = scouting.GenerateDraftScout("Quill", 1, 40, "Alder");
        scouting.GetDraftScouts().SetScoutAtJob(scout, job);
        return scout;
    }

    std::shared_ptr<MemoryDataSaver> saver = std::make_shared<MemoryDataSaver>();
    ScoutingEngine& scouting = ScoutingEngine::GetInstance();
};

TEST_F(DraftScoutsTest, WithoutAStaffTheScoutsRevealAtTheBaseChance) {
    EXPECT_TRUE(scouting.GetDraftScouts().ListAvailableScouts.empty());
    EXPECT_EQ(BaseballDraftClass().ChanceToRevealProspect(), 40);
}

TEST_F(DraftScoutsTest, TheStaffRaisesTheRevealChance) {
    Hire(DraftScouts::ScoutType::LEADER)->LeaderSkill = 55;
    Hire(DraftScouts::ScoutType::PITCHING)->PitchingSkill = 70;
    Hire(DraftScouts::ScoutType::BATTING)->BattingSkill = 70;
    // Skills of 55, 70 and 70 give 75, against 40 with nobody hired.
    EXPECT_EQ(BaseballDraftClass().ChanceToRevealProspect(), 5 + 70);
}

TEST_F(DraftScoutsTest, ARevealedProspectIsCreditedToTheLeaderAndToTheScoutOfHisKind) {
    const auto leader = Hire(DraftScouts::ScoutType::LEADER);
    const auto pitching = Hire(DraftScouts::ScoutType::PITCHING);
    const auto batting = Hire(DraftScouts::ScoutType::BATTING);
    // A pitcher, so the batting scout must get no credit.
    scouting.OnDraftProspectScouted(*BaseballPitcher::generatePitcher("Arm", 0, true, 0));
    EXPECT_EQ(leader->ScoutedPlayers, 1);
    EXPECT_EQ(pitching->ScoutedPlayers, 1);
    EXPECT_EQ(batting->ScoutedPlayers, 0);
}

TEST_F(DraftScoutsTest, TheSeasonsEndFillsThePoolAndSavesTheStaff) {
    const auto batting = Hire(DraftScouts::ScoutType::BATTING);
    scouting.GetDraftScouts().ListAvailableScouts.push_back(scouting.GenerateDraftScout("Vell", 0, 50, "Cove"));
    RetirementNotes inbox;
    scouting.OnSeasonEnds({"Orrin"}, {"Alder"}, 3, inbox);

    // Restarting makes the engine read from the slot, so everything checked below was really
    // saved. The pool has grown from one scout to seven, and the one hired at 40 is a year older.
    scouting.RestartGame();
    const DraftScouts& staff = scouting.GetDraftScouts();
    EXPECT_EQ(staff.ListAvailableScouts.size(), 7u);
    ASSERT_NE(staff.BattingScout, nullptr);
    EXPECT_EQ(staff.BattingScout->Age, 41);
    // The epithet "Old hand" is put in lower case and given its article when it replaces the
    // token.
    EXPECT_EQ(staff.BattingScout->Bio, "an old hand");
    for (const auto& scout : staff.ListAvailableScouts) {
        EXPECT_GE(scout->Age, 32);
        EXPECT_LE(scout->UniversityId, 3);
    }
}

TEST_F(DraftScoutsTest, HiringForAHeldJobDropsTheFormerHolder) {
    DraftScouts& staff = scouting.GetDraftScouts();
    const auto first = Hire(DraftScouts::ScoutType::PITCHING);
    const auto second = scouting.GenerateDraftScout("Marl", 0, 45, "Cove");
    staff.ListAvailableScouts = {second};
    // The new holder leaves the pool, while the former one neither returns to it nor keeps a job.
    // A search by name still finds the scout who was hired.
    staff.SetNewPitchingScout(second);
    EXPECT_EQ(staff.PitchingScout, second);
    EXPECT_TRUE(staff.ListAvailableScouts.empty());
    EXPECT_FALSE(staff.GetScoutJob(*first).has_value());
    EXPECT_EQ(staff.GetScoutByName("Marl"), second);
}

TEST(DraftScout, TheRecruitingPriceGrowsWithTheSkills) {
    // The price rises faster than the skill: 150 costs 2 a point and 255 almost 3, while 99 costs
    // less than 1.
    for (const auto& [skills, price] : std::vector<std::pair<int, int>>{{99, 90}, {150, 300}, {255, 750}}) {
        DraftScout scout;
        scout.LeaderSkill = skills;
        EXPECT_EQ(scout.GetRecruitingPrice(), price) << skills;
    }
}

}  // namespace
}  // namespace torvek
