/*
 * Puts a trade between the coach and a partner team on the table and checks the money side of it:
 * what each may spend, how the trade is judged, and what the automatic completion adds. Sides are
 * filled through AddPlayer, and judging then reads the teams' current money, so the tests change
 * teamMoney between calls on one trade. Contract offers the coach has made to free agents count
 * against the coach's budget alone.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/basketball/market/CoachTrade.h"
#include "engine/core/rules/CoachOffers.h"
#include "tests/support/basketball/League.h"

namespace torvek::test {
namespace {

using Verdict = CoachTrade::Verdict;

// Gives each test its own league and an empty trade in which the coach's team is one side.
class CoachTrades : public testing::Test {
protected:
    CoachTrades() : trade(*league.season, league.coachTeam) {}

    static std::shared_ptr<BasketballPlayer> Cheapest(const BasketballTeam& team) {
        return *std::ranges::min_element(team.ListPlayers, {},
                                         [](const auto& player) { return player->currentContract->money; });
    }

    // An offer of the coach's to a free agent, still unanswered.
    void OfferToAFreeAgent(double money) {
        // at(0) throws if there are no free agents, so a changed league cannot go unnoticed.
        league.season->GetFreeAgentsTeam()->ListPlayers.at(0)->listOfferedContract.push_back(
            std::make_shared<SportsContract>(1, money, false, false, league.coachTeam->id));
    }

    // Must stay declared before the trade, which is constructed from its season and team.
    League league;
    CoachTrade trade;
};

TEST_F(CoachTrades, TheCoachsBudgetIsWhatTheUnansweredOffersLeave) {
    BasketballTeam& coach = *league.coachTeam;
    // Ample money for the partner, so that only the coach's budget can fail.
    trade.partner.team->teamMoney = 999;
    trade.partner.AddPlayer(trade.partner.team->getBestPlayer());
    trade.coach.AddPlayer(Cheapest(coach));
    const Trader::Payroll after = trade.PayrollAfter(trade.coach);
    // Exactly 1 above the dearer of the two years. The open offer of 1.5 made below then
    // overshoots by 0.5.
    coach.teamMoney = std::max(after.thisYear, after.nextYear) + 1;
    ASSERT_NE(trade.Judge(), Verdict::BreaksBudget);
    EXPECT_DOUBLE_EQ(trade.ToSpend(trade.coach), CoachOffers::GetRemainingMoney(*league.season, coach, false));

    OfferToAFreeAgent(1.5);
    EXPECT_EQ(trade.Judge(), Verdict::BreaksBudget);
    EXPECT_DOUBLE_EQ(trade.BudgetOf(trade.coach), coach.teamMoney - 1.5);
    EXPECT_DOUBLE_EQ(trade.ToSpend(trade.coach), CoachOffers::GetRemainingMoney(*league.season, coach, false));
    EXPECT_DOUBLE_EQ(trade.BudgetOf(trade.partner), 999) << "the partner's budget is its own";
}

// The rules weigh the players' values alone; what they add must not break a budget, nor break it further.
TEST_F(CoachTrades, WhatItWouldTakeFitsBothBudgetsOrChangesNothing) {
    BasketballTeam& partner = *trade.partner.team;
    const auto reserve = Cheapest(partner);
    trade.partner.AddPlayer(reserve);
    league.coachTeam->teamMoney = 999;
    // Once the reserve has left, the remaining payroll equals the money exactly.
    partner.teamMoney = partner.currentPayroll() - reserve->currentContract->money;  // no room for any salary

    EXPECT_FALSE(trade.MakeItWork());
    // A failed attempt must not leave half a solution on the table.
    EXPECT_TRUE(trade.coach.players.empty());

    partner.teamMoney = 999;
    ASSERT_TRUE(trade.MakeItWork());
    EXPECT_FALSE(trade.coach.players.empty());
    EXPECT_EQ(trade.Judge(), Verdict::Accepted);

    // With the whole roster already on the table there is nobody left to add, so the partner's
    // missing money cannot be cured.
    for (const auto& player : league.coachTeam->ListPlayers) trade.coach.AddPlayer(player);
    partner.teamMoney = 0;
    const auto full = trade.coach.players;
    EXPECT_FALSE(trade.MakeItWork()) << "a full side over the partner's budget";
    EXPECT_EQ(trade.coach.players, full);
}

}  // namespace
}  // namespace torvek::test
