/*
 * Steps a farm team through its idle economy, where fans buy money generators and money buys
 * training ones, using a small price table whose results can be worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

IdleGeneratorsData Generators() {
    return {
        {{.revenueType = MinorTeam::REVENUE_TYPE_TRAINING,
          .initialCost = 3,
          .initialRevenue = 1.5,
          .coefficient = 1,
          .maxLevel = 1},
         {.revenueType = MinorTeam::REVENUE_TYPE_MONEY, .initialCost = 6, .initialRevenue = 3, .coefficient = 2},
         {.revenueType = MinorTeam::REVENUE_TYPE_FANS, .initialCost = 10, .initialRevenue = 2, .coefficient = 1.5}}};
}

TEST(MinorTeam, TurnsFansIntoMoneyAndMoneyIntoTraining) {
    const IdleGeneratorsData data = Generators();
    const auto farm = MinorTeam::CreateNewMinorTeam<PlainMinorTeam>({{"Owls", "owls"}}, {{"Boise"}}, {"Nolan"});
    EXPECT_FALSE(farm->addMoneyGenerator(data));

    EXPECT_EQ(farm->generatePoints(data), 0);
    EXPECT_TRUE(farm->addMoneyGenerator(data));
    EXPECT_EQ(farm->Fans, 0);

    // The money generator just bought yields 3, exactly the price of the training generator.
    EXPECT_EQ(farm->generatePoints(data), 0);
    EXPECT_TRUE(farm->addTrainingGenerator(data));
    EXPECT_EQ(farm->Money, 0);

    // The training revenue of 1.5 is truncated to 1 point, while money grows by 3 again. The
    // refused purchase below costs nothing.
    EXPECT_EQ(farm->generatePoints(data), 1);
    EXPECT_FALSE(farm->addTrainingGenerator(data)) << "it is at its last level";
    EXPECT_EQ(farm->Money, 3);
}

TEST(MinorTeam, PaysTheTruncatedPriceOfItsNextLevel) {
    PlainMinorTeam farm;
    // Three levels are owned, so the next costs 10 * 1.5^3 = 33.75, truncated to 33, and 0.5 of
    // the 33.5 fans remains.
    farm.ListFansGenerators = {0, 0, 0};
    farm.Fans = 33.5;
    EXPECT_TRUE(farm.addFanGenerator(Generators()));
    EXPECT_EQ(farm.Fans, 0.5);
    // Without generator data there is no price to find, which throws rather than returning false.
    EXPECT_THROW(farm.addFanGenerator({}), std::runtime_error);
}

TEST(MinorTeam, BorrowsItsCityUntilItHasOne) {
    PlainTeam team;
    team.city = "Boise";
    PlainMinorTeam farm;
    farm.Name = "Owls";
    EXPECT_EQ(farm.GetTeamCompleteName(team), "The Boise Owls");
    farm.City = "Nampa";
    EXPECT_EQ(farm.GetTeamCompleteName(team), "The Nampa Owls");
}

}  // namespace
}  // namespace torvek::test
