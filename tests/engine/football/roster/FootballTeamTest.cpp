/*
 * Checks how a football team fills, orders, pays, extends, retires and swaps its players. The
 * order of listPlayers carries meaning, as organizePositions arranges it and swapPlayers exchanges
 * places in it, so many checks compare a sequence of position codes. Teams built by hand from
 * rated linemen give exact results, while generated ones are random and are held to rules that
 * must be true of any draw.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/util/ListExtensions.h"
#include "tests/support/Fixtures.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace test::football;
using testing::ElementsAre;
using Player = FootballPlayer;

// Keeps the list's order and its repeats, so a single ElementsAre covers who is there, how many
// and in what sequence.
std::vector<int> PositionsOf(const FootballPlayerList& players) {
    std::vector<int> positions;
    for (const auto& player : players) positions.push_back(player->playerPosition);
    return positions;
}

TEST(FootballTeam, ANewTeamIsCompletePaidAndInSquadOrder) {
    // Generation is random, so twenty teams are made to give a rare bad draw a chance to show.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const auto team = GeneratedTeam();
        EXPECT_THAT(PositionsOf(team->getListPlayersOnOffense(true)), ElementsAre(0, 1, 2, 3, 4, 4, 5, 5, 6, 6, 7));
        EXPECT_THAT(PositionsOf(team->getListPlayersOnDefense(true)),
                    ElementsAre(10, 10, 11, 11, 12, 12, 12, 13, 13, 14, 14));
        // Only the first two are fixed; who follows them on the special team is left open.
        EXPECT_THAT(PositionsOf(ListExtensions::Take(team->getListPlayersOnSpecialTeam(), 2)), ElementsAre(15, 16));
        EXPECT_EQ(team->getMoneyForFreeAgents(), 5);

        std::set<int> jerseys;
        for (const auto& player : team->listPlayers) {
            EXPECT_TRUE(player->currentContract);
            EXPECT_TRUE(team->doesItHaveEnoughPlayersAtPosition(player->playerPosition));
            // The second member is false when the number was already in the set, so two players
            // sharing a jersey fail here.
            EXPECT_TRUE(jerseys.insert(player->JerseyNumber).second);
        }
    }
}

TEST(FootballTeam, TheBestStartAndAnEmptySlotMovesTheRestUp) {
    FootballTeam team;
    for (const auto& [position, rating] :
         {std::pair(14, 60), {4, 60}, {4, 90}, {8, 90}, {4, 70}, {3, 52}, {17, 90}, {5, 54}}) {
        team.addNewPlayer(RatedLineman(position, rating), true);
    }
    team.organizePositions();
    // Nobody plays 0, 1 or 2, so code 3 leads. Two of the three players with code 4 come next,
    // rated 90 and 70, and the one rated 60 waits behind code 5. Code 17 lies beyond the last
    // position, 16, and that player is dropped: eight were added and seven remain.
    EXPECT_THAT(PositionsOf(team.listPlayers), ElementsAre(3, 4, 4, 5, 4, 8, 14));
    EXPECT_EQ(team.listPlayers[1]->GetPlayerRating(), 90);
    EXPECT_EQ(team.listPlayers[4]->GetPlayerRating(), 60);
}

// Each signs as at team generation: his price for one year, or two on a lucky draw.
TEST(FootballTeam, EmptySpotsAreFilledWithWeakPlayersPaidAsANewTeamIs) {
    FootballTeam team;
    team.fillEmptyPlayerSpots(LAST_NAMES);
    // The second call finds no gap and must add nobody, so the total stays at 34.
    team.fillEmptyPlayerSpots(LAST_NAMES);
    EXPECT_EQ(team.listPlayers.size(), 34u);
    double payroll = 0;
    for (const auto& player : team.listPlayers) {
        EXPECT_FALSE(player->IsRookie());
        EXPECT_EQ(player->potential, 0);
        for (const int* rating : player->LineRatings()) EXPECT_LE(*rating, 60);
        const auto& contract = player->currentContract;
        ASSERT_TRUE(contract);
        EXPECT_EQ(contract->money, player->GetPlayerPrice());
        EXPECT_GE(contract->money, 1);
        EXPECT_THAT(contract->duration, testing::AnyOf(1, 2));
        EXPECT_FALSE(contract->isExtension || contract->isMinorTeam);
        payroll += contract->money;
    }
    EXPECT_EQ(team.currentPayroll(), payroll);
}

TEST(FootballTeam, TheFreeAgentPoolGetsACopyOfOneLegend) {
    const FootballRostersByCity& known = UseFootball().getExistingPlayers();
    FootballTeam pool(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, "");
    pool.generateTeam(LAST_NAMES, known, false);
    EXPECT_EQ(std::ranges::count_if(pool.listPlayers, &Player::IsLegendary), 1);
    // The known roster is shared data. The pool's legend must be an object of its own, so that a
    // contract given to him never shows up here.
    for (const auto& legend : known.at(pool.city)) EXPECT_FALSE(legend->currentContract);
}

TEST(FootballTeam, NeedsGoByTheRatingsAtEachPosition) {
    FootballTeam team;
    for (const auto& [position, rating] : {std::pair(12, 60), {4, 80}, {12, 90}}) {
        team.addNewPlayer(RatedLineman(position, rating), false);
    }
    const auto kicker = GeneratedPlayer(Player::POSITION_KICKER);
    // A generated kicker's rating varies; with no field goal made, luck no longer decides the need
    // expected below.
    kicker->careerFgMade = 0;
    team.addNewPlayer(kicker, false);
    using testing::FieldsAre;
    // Needs come in the order in which the positions first joined the team, 12, 4, 15, and not by
    // size: 0.5 stands before 1.2. The two players with code 12 share one entry.
    EXPECT_THAT(team.listTeamNeeds(), ElementsAre(FieldsAre("12", 0.5), FieldsAre("4", 1.2), FieldsAre("15", 0.9)));
}

TEST(FootballTeam, OffersItsBestAnExtensionAndRetiresItsOldest) {
    FootballTeam team;
    team.teamMoney = 50;
    for (const int rating : {94, 84, 60}) {
        const auto player = RatedLineman(Player::POSITION_CENTER, rating);
        player->currentContract = std::make_shared<SportsContract>(1, 2, false, false);
        player->age = rating == 94 ? 30 : 38;
        team.addNewPlayer(player, false);
    }
    team.offersExtensionToBestPlayers();
    // Three quarters of 10, the price the player tests give a centre rated 94. The one rated 84
    // gets no offer, though there is money left.
    EXPECT_EQ(team.listPlayers[0]->listOfferedContract.at(0)->money, 7.5);
    EXPECT_TRUE(team.listPlayers[1]->listOfferedContract.empty());

    // With true nobody may go and the list must stay whole, because the next call expects both
    // 38-year-olds to be there still.
    EXPECT_TRUE(team.RetireOldPlayers(true).empty());
    EXPECT_EQ(team.RetireOldPlayers(false).size(), 2u);
    EXPECT_EQ(team.listPlayers.size(), 1u);
}

TEST(FootballTeam, FindsAndSwapsPlayers) {
    FootballTeam team;
    const auto star = RatedLineman(Player::POSITION_CENTER, 90);
    const auto reserve = RatedLineman(Player::POSITION_CENTER, 60);
    star->name = "Ébène";
    team.setListPlayers({star, reserve});
    // Letter case is ignored for accented letters too, which a comparison that folds only ASCII
    // would miss.
    EXPECT_EQ(static_cast<SportsTeam&>(team).getPlayerByName("éBÈNE"), star);
    EXPECT_EQ(team.getBatterForTrade(), reserve);

    team.swapPlayers(*star, *reserve);
    // This player is not on the team, so the call must log one error and move nobody. The final
    // order therefore shows the first swap alone.
    team.swapPlayers(*star, *GeneratedPlayer());
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
    EXPECT_THAT(team.listPlayers, ElementsAre(reserve, star));
}

}  // namespace
}  // namespace torvek
