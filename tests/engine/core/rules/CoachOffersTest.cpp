/*
 * Follows a team's budget for next season as contract offers are sent and tie up money before they
 * are answered.
 */
#include <gtest/gtest.h>

#include "engine/core/rules/CoachOffers.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

TEST(CoachOffers, AnUnansweredOfferTiesUpItsMoney) {
    PlainSeason season;
    PlainTeam& team = season.AddTeam("coach");
    team.teamMoney = 30;
    team.players = {SignedPlayer(1, 10), SignedPlayer(1, 5), SignedPlayer(3, 8)};
    // This season counts 10 + 5 + 8 = 23 of 30 and leaves 7; for the next one just the three-year
    // contract remains, which leaves 22.
    EXPECT_EQ(CoachOffers::GetRemainingMoney(season, team, false), 7);
    EXPECT_EQ(CoachOffers::GetRemainingMoney(season, team, true), 22);

    // Leaves 22 - 20 = 2, so 2.5 is too much and exactly 2 still fits. The 0.5 would fit too but
    // is refused as an offer.
    EXPECT_TRUE(CoachOffers::Send(season, team, *team.players[0], 2, 20, true));
    EXPECT_FALSE(CoachOffers::Send(season, team, *team.players[1], 2, 2.5, true));
    EXPECT_FALSE(CoachOffers::Send(season, team, *team.players[1], 2, 0.5, true));
    EXPECT_TRUE(team.players[1]->listOfferedContract.empty());
    EXPECT_TRUE(CoachOffers::Send(season, team, *team.players[1], 2, 2, true));
}

}  // namespace
}  // namespace torvek::test
