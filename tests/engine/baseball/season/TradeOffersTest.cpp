/*
 * Walks the calendar from day 1 to day 44 and notes on which days new trade offers are written for
 * the coach. A marker offer is saved before each call, so a list still holding it was left alone.
 */
#include <gtest/gtest.h>

#include "engine/core/util/ListExtensions.h"
#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

// A mark that tells whether the day wrote the coach's list.
TradeOffer Untouched() {
    TradeOffer mark;
    mark.id = "untouched";
    return mark;
}

TEST(BaseballTradeOffers, ReachTheCoachEveryFifthDayAndNeverTwice) {
    test::BaseballLeague league;
    BaseballSeason& season = *league.season;
    std::vector<int> writtenOn;
    int offersSeen = 0;
    for (int day = 1; day <= 44; ++day) {
        season.currentDay = day;
        league.data.saveTradeOffers({Untouched()});
        season.generateTradeOffers(league.coachTeam->id, *league.postman, league.Analytics());

        const std::vector<TradeOffer> offers = league.data.getListTradeOffers();
        // An empty list counts as written, since only the marker means that nothing was done.
        if (offers.size() == 1 && offers[0].id == "untouched") continue;
        writtenOn.push_back(day);
        EXPECT_LE(offers.size(), 3u) << day;
        for (const TradeOffer& offer : offers) {
            EXPECT_EQ(offer.secondTeamId, league.coachTeam->id);
            EXPECT_FALSE(ListExtensions::Contains(season.listMadeTradeOffers, offer.GetOfferHash())) << day;
            season.listMadeTradeOffers.push_back(offer.GetOfferHash());  // as the coach's answer does
            ++offersSeen;
        }
    }
    // After day 40 one more list comes on day 41, and then none up to day 44.
    EXPECT_EQ(writtenOn, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 41}));
    // Without an offer the checks inside the loop would never have run.
    EXPECT_GT(offersSeen, 0);
}

}  // namespace
}  // namespace torvek
