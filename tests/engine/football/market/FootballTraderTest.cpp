/*
 * Checks how trades are valued, allowed and carried out. A player has one value for the team that
 * gives him up and another for the team that gets him, and the second team weighs these against
 * each other. Squad minimums and payroll are separate conditions, which the combined check applies
 * to both teams. Most tests start from the smallest legal roster, where taking away a single
 * player already breaks a rule. The last step moves the players and clears the two selections.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/football/market/FootballTrader.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace FootballTrader;
using test::football::RatedLineman;
using P = FootballPlayer;

std::shared_ptr<P> Paid(int position, int rating, double money, int yearsLeft = 3) {
    auto player = RatedLineman(position, rating);
    player->currentContract = std::make_shared<SportsContract>(yearsLeft, money, false, false);
    // The remaining years are set explicitly because they decide whether the contract still counts
    // in next year's payroll; a player with one year left drops out unless he has a next contract.
    player->currentContract->remainingDuration = yearsLeft;
    return player;
}

// Exactly the smallest squads that a team may keep: 12 on offense, 12 on defense and 2 specialists.
std::shared_ptr<FootballTeam> SmallestTeam() {
    auto team = std::make_shared<FootballTeam>("Ironvale", "Bighorns", "#B5482A");
    // The order matters to the tests that pick players by index: guards are 0 to 11, safeties 12
    // to 23, the kicker 24 and the returner 25.
    for (int each = 0; each < MIN_OFFENSE_PLAYERS; ++each) team->listPlayers.push_back(Paid(P::POSITION_GUARD, 60, 1));
    for (int each = 0; each < MIN_DEFENSE_PLAYERS; ++each) team->listPlayers.push_back(Paid(P::POSITION_SAFETY, 60, 1));
    team->listPlayers.push_back(Paid(P::POSITION_KICKER, 60, 1));
    team->listPlayers.push_back(Paid(P::POSITION_KICKOFF_RETURNER, 60, 1));
    return team;
}

TEST(FootballTrader, PlayerValues) {
    struct Case {
        int rating;
        int potential;
        bool isOnBlock;
        int given;     // to the team that lets him go
        int received;  // to the team that gets him
    };
    // Below star level the receiving side counts rating plus potential: 84 + 3 = 87 and 50 + 10 =
    // 60. A 90 is worth far more than that sum. Being on the trade block lowers only the price his
    // own team asks, from 222 to 178.
    for (const Case& c : {Case{90, 0, false, 222, 172}, Case{90, 0, true, 178, 172}, Case{84, 3, false, 182, 87},
                          Case{50, 10, false, 10, 60}}) {
        SCOPED_TRACE(c.rating);
        auto player = RatedLineman(P::POSITION_GUARD, c.rating);
        player->potential = c.potential;
        // The expected values hold only if the helper really produced this rating, so a mismatch
        // stops the test here.
        ASSERT_EQ(player->GetPlayerRating(), c.rating);
        EXPECT_EQ(getPlayerTradeRating(*player, c.isOnBlock), c.given);
        EXPECT_EQ(getCoachPlayerTradeRating(*player), c.received);
    }
}

TEST(FootballTrader, EachSquadKeepsItsMinimumAndForeignersOnTheRosterDoNotCount) {
    const auto team = SmallestTeam();
    const auto guard = team->listPlayers.front();
    const auto kicker = team->listPlayers.at(24);
    const auto newcomer = Paid(P::POSITION_TACKLE, 70, 1);

    EXPECT_TRUE(isTradeAcceptableRegardingRosterSize(*team, {}, {}));
    EXPECT_FALSE(isTradeAcceptableRegardingRosterSize(*team, {guard}, {}));
    EXPECT_TRUE(isTradeAcceptableRegardingRosterSize(*team, {guard}, {newcomer}));
    // Squads are counted separately: the tackle makes 13 on offense but cannot fill the place of
    // the kicker, which leaves one specialist.
    EXPECT_FALSE(isTradeAcceptableRegardingRosterSize(*team, {kicker}, {newcomer}));

    team->listPlayers.at(1)->currentContract->isInternational = true;
    // The foreign guard is still on the roster, but only 11 on offense count now, so even a trade
    // of nobody fails until a newcomer makes it 12.
    EXPECT_FALSE(isTradeAcceptableRegardingRosterSize(*team, {}, {}));
    EXPECT_TRUE(isTradeAcceptableRegardingRosterSize(*team, {}, {newcomer}));
}

TEST(FootballTrader, TheBudgetMustCoverThisYearsAndNextYearsPayroll) {
    const auto team = SmallestTeam();  // 26 players of 1 each
    const auto leaving = team->listPlayers.front();
    const auto expensive = Paid(P::POSITION_GUARD, 80, 5, 1);
    expensive->nextContract = std::make_shared<SportsContract>(3, 7, true, false);

    // Mind the order: arriving players come before leaving ones here, while the money and roster
    // checks take the leaving ones first. This year costs 26 - 1 + 5 = 30, and next year 26 - 1 +
    // 7 = 32 through the contract already signed.
    const Trader::Payroll payroll = getTeamPayrollWithTrade(*team, {expensive}, {leaving});
    EXPECT_DOUBLE_EQ(payroll.thisYear, 30);
    EXPECT_DOUBLE_EQ(payroll.nextYear, 32);

    team->teamMoney = 32;
    EXPECT_TRUE(IsTradeAcceptableRegardingTeamMoney(*team, {leaving}, {expensive}));
    // Enough for this year's 30 but a cent short of next year's 32; exactly 32 was still enough.
    team->teamMoney = 31.99;
    EXPECT_FALSE(IsTradeAcceptableRegardingTeamMoney(*team, {leaving}, {expensive}));

    const auto other = SmallestTeam();
    other->teamMoney = 100;
    team->teamMoney = 100;
    // The first list goes to the first team: at 31 it fails because it would take on the expensive
    // player and owe 32 next year.
    EXPECT_TRUE(isTradeAcceptableWithMoneyAndRoster(*team, *other, {expensive}, {leaving}));
    team->teamMoney = 31;
    EXPECT_FALSE(isTradeAcceptableWithMoneyAndRoster(*team, *other, {expensive}, {leaving}));
}

TEST(FootballTrader, TheSecondTeamsAnswer) {
    const auto star = RatedLineman(P::POSITION_GUARD, 90);
    const auto good = RatedLineman(P::POSITION_GUARD, 80);
    const auto average = RatedLineman(P::POSITION_GUARD, 70);
    const auto weak = RatedLineman(P::POSITION_GUARD, 60);
    weak->potential = 5;
    const TradeBlock block = {star->id};

    // The first list is what the second team gets, the second what it gives up. If either is
    // empty, it refuses without weighing values.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({}, {weak}), Trader::FLAT_REFUSAL);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({good}, {}), Trader::FLAT_REFUSAL);
    // A plain upgrade: a better player, and more in all, for somebody short of a star.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({good}, {average}), 0);
    // Otherwise the values: the star is worth 222 to his team, or 178 on its trade block; the good player 80.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({good}, {star}), 222 - 80);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({good}, {star}, &block), 178 - 80);
    // A player who promises 70 or less is worth nothing to the team that gets him.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({good, weak}, {star}), 222 - 80);
}

TEST(FootballTrader, ATradeMovesThePlayersWithSomeOfTheirFans) {
    const auto coachTeam = test::football::GeneratedTeam();
    const auto otherTeam = test::football::GeneratedTeam("Sallow Creek", "Herons");
    coachTeam->popularity = otherTeam->popularity = 50;
    const auto sent = coachTeam->listPlayers.at(0);
    const auto received = otherTeam->listPlayers.at(1);
    sent->popularity = 9;
    received->popularity = 3;
    sent->morale = 80;
    PlayerList coachSelection = {sent};
    PlayerList otherSelection = {received};

    ValidateTrade(*coachTeam, *otherTeam, coachSelection, otherSelection);

    EXPECT_TRUE(otherTeam->getPlayerById(sent->id));
    EXPECT_FALSE(coachTeam->getPlayerById(sent->id));
    EXPECT_TRUE(coachTeam->getPlayerById(received->id));
    EXPECT_FALSE(otherTeam->getPlayerById(received->id));
    // At most 5 fans follow a player here: of the 9 only 5 move, while the 3 move in full. What
    // one team loses the other gains, so 48 and 52 still add up to 100.
    EXPECT_EQ(coachTeam->popularity, 50 - 5 + 3);
    EXPECT_EQ(otherTeam->popularity, 50 + 5 - 3);
    EXPECT_EQ(sent->morale, 50);
    EXPECT_TRUE(coachSelection.empty());
    EXPECT_TRUE(otherSelection.empty());
}

}  // namespace
}  // namespace torvek
