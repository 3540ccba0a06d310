/*
 * Checks how a computer team judges a trade: what players and picks are worth to it, when it
 * refuses outright, and whether the payroll fits. The judging function takes first what the second
 * team would receive, then what it would give up. Its result is the value given up less the value
 * received, so a positive number is what the deal still lacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/model/TradeOffer.h"
#include "engine/core/rules/Trader.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

using namespace Trader;

std::shared_ptr<SportsPlayer> Rated(int rating, int potential = 0) {
    auto player = std::make_shared<PlainPlayer>(rating);
    player->potential = potential;
    return player;
}

// The first curve values what a team owns, with about a fifth taken off for a player on the block;
// the second values what it is offered. An offered 80 is worth 82 against 161 for one's own, but
// at 99 the offer counts for more.
TEST(Trader, ValuesPlayersOnItsTwoCurves) {
    for (const auto& [rating, kept, onBlock, offered] : {std::tuple{60, 55, 44, 62},
                                                         {80, 161, 129, 82},
                                                         {85, 193, 155, 119},
                                                         {90, 227, 182, 172},
                                                         {95, 263, 211, 226},
                                                         {99, 294, 235, 310}}) {
        EXPECT_EQ(GetTradeValueFromRating(rating, false), kept);
        EXPECT_EQ(GetTradeValueFromRating(rating, true), onBlock);
        EXPECT_EQ(GetCoachTradeValueFromRating(rating, 2), offered);
    }
}

// Positions and rounds count from zero. The first pick of the second round is kept at 161, as is
// the eleventh of the first.
TEST(Trader, ValuesPicksByRoundAndPosition) {
    for (const auto& [position, round, kept, offered] :
         {std::tuple{0, 0, 227, 119}, {10, 0, 161, 77}, {25, 0, 104, 62}, {0, 1, 161, 71}, {29, 1, 104, 42}}) {
        EXPECT_EQ(GetDraftPickValue(position, round), kept);
        EXPECT_EQ(GetCoachDraftPickValue(position, round), offered);
    }
}

TEST(Trader, FlatlyRefusesGiftsItsStarsAndOverpaidPlayers) {
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(99)}, {}), FLAT_REFUSAL);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({}, {Rated(40)}), FLAT_REFUSAL);
    // A 91 is not given up even for a 99. A 90 is weighed, and the negative result says that the
    // team gains.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(99)}, {Rated(91)}), FLAT_REFUSAL);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(99)}, {Rated(90)}), 227 - 310);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({SignedPlayer(1, 13, 99)}, {Rated(60)}), FLAT_REFUSAL);

    const auto player = SignedPlayer(1, 20);  // priced 10
    // Twice the price this year still passes with a next contract near the price; raising the
    // current one to 33 tips it.
    player->nextContract = Contract(2, 12.5);
    EXPECT_TRUE(IsContractFair(*player));
    player->currentContract->money = 33;
    EXPECT_FALSE(IsContractFair(*player));
}

TEST(Trader, TakesAPlainUpgradeAndWeighsAnythingElse) {
    const auto own = Rated(70);
    // One clearly better player for one is taken at once, hence 0 and not a difference of values.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(75, 2)}, {own}), 0);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(86)}, {Rated(85)}), 193 - 132);
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(75, 2)}, {own, Rated(70)}), 208 - 77);
    // The id in the third list puts the player on the block, which lowers his 104 to 83.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(69, 2), Rated(68, 2)}, {own}, {own->id}), 83 - 71);

    // The offered second-round pick has position -1 and adds nothing to the sum, yet with it the
    // trade is weighed instead of taken at once.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(75, 2)}, {own}, {}, {1}, {}, -1, 10), 104 - 77);
    // Here the team gives its first-round pick at position 10, worth 161, for the player's 77 and
    // a second-round pick at position 0, worth 71.
    EXPECT_EQ(isTradeAcceptableForSecondTeam({Rated(75, 2)}, {}, {}, {1}, {0}, 0, 10), 161 - 77 - 71);
}

TEST(Trader, HoldsBothYearsPayrollsAgainstTheBudget) {
    PlainTeam team;
    const PlayerList sent = {SignedPlayer(1, 10)};
    team.players = {sent[0], SignedPlayer(2, 5)};
    team.teamMoney = 20;
    const auto received = SignedPlayer(1, 15);
    // 5 stays and 15 comes in, which is exactly the 20 available.
    EXPECT_TRUE(IsTradeAcceptableRegardingTeamMoney(team, sent, {received}));

    received->nextContract = Contract(2, 16);
    // Takes the received players before the sent ones, the reverse of the check below. Next year
    // costs 5 + 16 = 21, one too many.
    EXPECT_EQ(getTeamPayrollWithTrade(team, {received}, sent).nextYear, 21);
    EXPECT_FALSE(IsTradeAcceptableRegardingTeamMoney(team, sent, {received}));
}

TEST(TradeOffer, IsKeyedByItsPlayersAlone) {
    EXPECT_EQ(TradeOffer("x", "y", {"a", "b"}, {"c"}, true, false).GetOfferHash(), "a-bc");
}

}  // namespace
}  // namespace torvek::test
