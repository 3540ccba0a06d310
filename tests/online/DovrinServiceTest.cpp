/*
 * Checks what DovrinService keeps on the device: the account, the tournament and the friends
 * played against. The fixture gives each test a new DataSaver, which must be installed and
 * initialised before the service is used. The tests then save through the service's static methods
 * and read back through them, with no network in between.
 */
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "online/DovrinService.h"

namespace torvek {
namespace {

class Cache : public testing::Test {
protected:
    Cache() {
        DataContainer::Instance().DataSaver = std::make_shared<DataSaver>();
        DataContainer::Instance().DataSaver->Init();
    }

    // Tag and city are the parts that the tests tell users apart by; the team name is the same for
    // all.
    static DovrinUser Friend(std::string tag, std::string city) {
        DovrinUser user;
        user.gamerTag = std::move(tag);
        user.TeamCity = std::move(city);
        user.TeamName = "Herons";
        return user;
    }
};

TEST_F(Cache, TheAccountAndTheTournamentAreKeptForEveryCareer) {
    EXPECT_FALSE(DovrinService::HasAccount());
    EXPECT_EQ(DovrinService::GetTournamentInfo(), nullptr);

    DovrinUser user = Friend("ABC1234", "Halden");
    user.Elo = 1310;
    DovrinService::SaveUserAccount(user);
    MpTournament tournament;
    tournament.week = 12;
    MpTournamentFranchiseRanking ranking;
    ranking.id = 3;
    ranking.points = 40;
    tournament.franchisePoints.push_back(ranking);
    DovrinService::SaveTournamentInfo(tournament);

    // Changing the career moves on to other save data, so what is still found afterwards is not
    // tied to one career.
    DataContainer::Instance().GetDataSaver().SetCurrentGameId("another-career");
    ASSERT_TRUE(DovrinService::HasAccount());
    EXPECT_EQ(DovrinService::GetUserAccount()->Elo, 1310);
    EXPECT_EQ(DovrinService::GetUserAccount()->Id, user.Id);
    EXPECT_EQ(DovrinService::GetTournamentInfo()->week, 12);
    EXPECT_EQ(DovrinService::GetTournamentInfo()->GetRankingOf(3).points, 40);
    // A franchise without a ranking gives one with 0 points, so callers need not test for it.
    EXPECT_EQ(DovrinService::GetTournamentInfo()->GetRankingOf(4).points, 0);
}

TEST_F(Cache, AFriendIsListedOnceWhateverTheCaseOfTheirTag) {
    EXPECT_TRUE(DovrinService::GetFriendsHistory().empty());
    DovrinService::SaveFriendInHistory(Friend("abc1234", "Halden"), "abc1234");
    DovrinService::SaveFriendInHistory(Friend("DEF5678", "Orvik"), "DEF5678");
    // The same friend as the first, with the tag in capitals and another city. The first entry
    // stays as it was, with its own spelling and city, and the list does not grow.
    DovrinService::SaveFriendInHistory(Friend("ABC1234", "Elsewhere"), "ABC1234");

    const auto friends = DovrinService::GetFriendsHistory();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].GamerTag, "abc1234");
    EXPECT_EQ(friends[0].GetTeamName(), "The Halden Herons");
    EXPECT_EQ(friends[1].GamerTag, "DEF5678");
}

}  // namespace
}  // namespace torvek
