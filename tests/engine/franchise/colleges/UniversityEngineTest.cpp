/*
 * Follows the college programs through a year of a career: creation, draft points, promotion and
 * relegation between two leagues of ten, and the coach friendships that cost points. Each test
 * starts with twenty programs coached by Founder. Closing the year hires from a list that holds
 * only Successor, so a replaced coach can be told by name.
 */
#include <gmock/gmock.h>

#include "engine/franchise/colleges/UniversityEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

using testing::ElementsAre;
using Check = UniversityEngine::FriendshipCheck;

template <class List>
std::vector<int> Ids(const List& universities) {
    std::vector<int> ids;
    for (const auto& university : universities) ids.push_back(university->Id);
    return ids;
}

// Copies ids and text at the moment of each call, because the engine goes on to rename the coach
// and reorder the programs after announcing them.
struct CollegeMail : test::SilentPostman {
    void SendUniversityRankingMessages(const RefList<UniversityMetadata>&, const RefList<UniversityData>& first,
                                       const RefList<UniversityData>& second) override {
        firstLeague = Ids(first);
        secondLeague = Ids(second);
    }
    void SendUniversityBestFriendFiredMessage(const SportsTeam&, const UniversityData& university,
                                              const UniversityMetadata& metadata) override {
        fired.push_back(university.CoachName + " of " + std::to_string(metadata.Id));
    }

    std::vector<int> firstLeague, secondLeague;
    std::vector<std::string> fired;
};

class UniversityEngineTest : public testing::Test, public test::PlainCareer {
protected:
    void SetUp() override { engine.GenerateUniversitiesForTeams({"Founder"}); }
    UniversityData& Program(int id) { return *engine.GetUniversityById(id); }
    void CloseYear() { engine.generateUniversitiesRanking(CoachTeam(), {"Successor"}, mail); }

    UniversityEngine& engine = UniversityEngine::GetInstance();
    CollegeMail mail;
};

TEST_F(UniversityEngineTest, TwentyProgramsAreSavedAsSoonAsTheyAreMade) {
    data.RestartGame();
    engine.UpgradeUniversityDataIfNeeded();

    ASSERT_EQ(engine.GetListUniversities().size(), 20);
    ASSERT_EQ(engine.UniversityMetadatas.ListMetadatas.size(), 20);
    for (int id = 0; id < 20; ++id) {
        EXPECT_EQ(engine.UniversityMetadatas.ListMetadatas[id].Id, id);
        EXPECT_EQ(Program(id).CoachName, "Founder");
        EXPECT_EQ(Program(id).Ranking, id);
        EXPECT_EQ(Program(id).IsInFirstLeague, id < 10);
    }

    data.RestartGame();
    saver->SetCurrentGameId("other");
    // A slot without saved programs gives null until the upgrade call creates them.
    EXPECT_EQ(engine.GetUniversityById(0), nullptr);
    engine.UpgradeUniversityDataIfNeeded();
    EXPECT_EQ(engine.GetListUniversities().size(), 20);
}

TEST_F(UniversityEngineTest, DraftPointsDecideWhoGoesUpAndDown) {
    Program(9).AddRankingPoints(80);
    Program(15).AddRankingPoints(70);
    Program(8).SetFriendship(5);
    engine.OnDraftEnded();
    EXPECT_EQ(Program(9).RankingPoints, 1080);

    CloseYear();
    data.RestartGame();

    // Program 9 climbs from last to first with its points, which leaves 7 and 8 in the last two
    // places. They change leagues with 15 and 10, the top two of the second league, and the coach
    // of 8, a best friend, is fired.
    EXPECT_THAT(mail.firstLeague, ElementsAre(9, 0, 1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(mail.secondLeague, ElementsAre(15, 10, 11, 12, 13, 14, 16, 17, 18, 19));
    EXPECT_THAT(mail.fired, ElementsAre("Founder of 8"));
    EXPECT_THAT(Ids(engine.GetRankedListUniversities()),
                ElementsAre(9, 0, 1, 2, 3, 4, 5, 6, 10, 15, 7, 8, 11, 12, 13, 14, 16, 17, 18, 19));
    EXPECT_EQ(Program(8).CoachName, "Successor");
    EXPECT_EQ(Program(8).Friendship(), 0);
    EXPECT_EQ(Program(9).RankingPoints, 0);
}

TEST_F(UniversityEngineTest, ABestFriendInEighthPlaceIsSafe) {
    // Ids 0 to 6 stand ahead, so 7 is eighth of ten, just above the two places that go down.
    Program(7).SetFriendship(5);
    CloseYear();
    EXPECT_TRUE(mail.fired.empty());
    EXPECT_EQ(Program(7).Friendship(), 5);
}

TEST_F(UniversityEngineTest, FriendshipCostsItsLevelAndThereIsOneBestFriend) {
    // Each step costs the level it reaches: 1 + 2 + 3 + 4 + 5 = 15 for program 0, then 4 to take
    // program 1 from 3 to 4.
    data.GetPlayer()->FriendshipPoints = 15 + 4;
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(engine.ImproveFriendship(Program(0)), Check::Allowed);
    EXPECT_EQ(engine.ImproveFriendship(Program(0)), Check::AlreadyBestFriend);

    Program(1).SetFriendship(3);
    EXPECT_EQ(engine.ImproveFriendship(Program(1)), Check::Allowed);
    // No points are left by now, so this answer shows that the other best friend is checked before
    // the balance.
    EXPECT_EQ(engine.ImproveFriendship(Program(1)), Check::HasAnotherBestFriend);
    EXPECT_EQ(engine.ImproveFriendship(Program(2)), Check::NotEnoughPoints);

    data.RestartGame();
    EXPECT_EQ(data.GetPlayer()->FriendshipPoints, 0);
    EXPECT_EQ(Program(1).Friendship(), 4);
    EXPECT_EQ(Program(2).Friendship(), 0);
}

}  // namespace
}  // namespace torvek
