/*
 * Checks how a team bids for free agents, first the price and length of a single offer, then the
 * choice of players over several days. The second test keeps one team and one pool throughout, so
 * offers that are still open shape what the next day brings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/rules/FreeAgentFinder.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

TEST(FreeAgentFinder, PricesAnOfferFromNeedBudgetAndStrategy) {
    struct Case {
        double money;
        double weight;
        int price;
        double asked;
        int strategy;
        bool isLate;
        double salary;  // 0 for no offer
        int years;
    };
    constexpr int THRIFTY = SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    // Neighbouring rows mark the limits. With 30 to spend, a price of 15 gets no offer and 14
    // does, but late in the market even 29 does. A price of 0 still yields an offer of 1. Rows
    // without an offer leave out the years, which the initialisation then sets to 0.
    for (const Case& c : std::initializer_list<Case>{
             {30, 1.5, 15, 0, 0, false, 0},
             {30, 1.5, 14, 0, 0, false, 14, 5},
             {30, 1.5, 29, 0, 0, true, 29, 5},
             {30, 0.1, 5, 0, 0, false, 5, 5},
             {25, 1.8, 19, 0, 0, false, 18, 5},
             {25, 1.8, 19, 2, 0, false, 19, 5},
             {30, 2, 15, 20, 0, false, 24, 5},
             {30, 2, 15, 29, 0, false, 0},
             {30, 2, 0, 0, 0, false, 1, 5},
             {90, 2, 38, 39, 0, false, 40, 5},
             {90, 2, 23, 23, THRIFTY, true, 24, 3},
             {90, 2, 24, 0, THRIFTY, true, 0},
         }) {
        PlainTeam team;
        team.EconomyStrategy = c.strategy;
        const auto player = std::make_shared<PlainPlayer>(80, c.price);
        player->age = 34;
        player->minAskedPriceForContract = c.asked;

        const auto offer = FreeAgentFinder::getPlayerForOffer(team, {player}, {"0", c.weight}, c.money, c.isLate);

        EXPECT_EQ(offer ? offer->contract->money : 0, c.salary) << "priced " << c.price;
        EXPECT_EQ(offer ? offer->contract->duration : 0, c.years) << "priced " << c.price;
    }
}

// The needs rank position "1" first with 2, then "4" with 1.4, then "0" and "3" level at 1;
// position "2" has no need and gets no offer. The sixth player is a slightly weaker second choice
// for position "1".
TEST(FreeAgentFinder, BidsForThreeNeedsADayAndWaitsOnItsFirstChoice) {
    PlainTeam team;
    team.needs = {{"0", 1}, {"1", 2}, {"2", 0}, {"3", 1}, {"4", 1.4}};
    PlayerList pool;
    for (const char* position : {"0", "1", "2", "3", "4"})
        pool.push_back(std::make_shared<PlainPlayer>(80, 10, position));
    pool.push_back(std::make_shared<PlainPlayer>(79, 10, "1"));
    // Runs one day and returns a digit per player, in pool order, with the number of offers that
    // player now holds.
    const auto offersAfterADay = [&] {
        FreeAgentFinder::searchForPotentialFreeAgents(team, pool, 5);
        std::string counts;
        for (const auto& player : pool) counts += std::to_string(player->listOfferedContract.size());
        return counts;
    };

    team.teamMoney = 0;
    EXPECT_EQ(offersAfterADay(), "000000");
    team.teamMoney = 19;
    EXPECT_EQ(offersAfterADay(), "010000") << "the first offer leaves too little for a second";
    // Takes back the only offer, so that the next day starts with none.
    pool[1]->listOfferedContract.clear();
    team.teamMoney = 180;
    // Three needs are served, "1", "4" and "0", the last ahead of its equal "3".
    EXPECT_EQ(offersAfterADay(), "110010");
    // Position "3" gets its turn. Open offers are not repeated, and the second choice for "1"
    // waits while the first still holds one.
    EXPECT_EQ(offersAfterADay(), "110110");
}

}  // namespace
}  // namespace torvek::test
