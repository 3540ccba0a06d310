/*
 * Builds small rosters from bare ratings and runs them through the trade functions: offers between
 * teams, accepting and cleaning them, roster and budget limits, the coach's own trade, and the
 * search for players that balance a deal. Offers name players by id, so accepting one looks them
 * up in the current rosters, which is why an offer can go stale. The expected players are picked
 * by index, so the order in which the helpers fill a roster matters.
 */
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/basketball/market/BasketballTrader.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "tests/support/basketball/Teams.h"

namespace torvek {
namespace {

using namespace BasketballTrader;
using testing::ElementsAre, testing::IsEmpty;

// The ratings at each position; nobody has a salary or any potential.
std::shared_ptr<BasketballTeam> TeamOf(const std::vector<std::vector<int>>& ratingsByPosition) {
    // The generated team supplies the id and everything but the players. The outer index becomes
    // the position, 0 to 4, and players are appended in reading order, so ListPlayers[0] is the
    // first point guard and back() the last center, if there is one.
    auto team = test::GeneratedTeam();
    team->ListPlayers.clear();
    for (int position = 0; position < std::ssize(ratingsByPosition); ++position) {
        for (const int rating : ratingsByPosition[position]) {
            team->ListPlayers.push_back(test::RatedPlayer(position, rating));
            team->ListPlayers.back()->potential = 0;
        }
    }
    return team;
}

// Ten players, 3 + 3 + 2 + 2, and nobody at position 4, which makes a center its need. Index 2 is
// a point guard rated 70.
std::shared_ptr<BasketballTeam> TeamWithoutCenter() {
    return TeamOf({{85, 62, 70}, {70, 70, 70}, {70, 70}, {70, 70}, {}});
}

// It needs point guards least, then shooting guards.
std::shared_ptr<BasketballTeam> TeamWithCenters(std::vector<int> centers) {
    // Eleven players besides the centers, so the tests can rely on the roster size: no centers
    // makes 11, two make 13.
    return TeamOf({{90, 90, 90, 90}, {90, 90, 90}, {60, 60}, {60, 60}, std::move(centers)});
}

TEST(BasketballTrader, AsksTheFirstSuitableTeamForItsBestPlayerShortOfAStar) {
    const auto needy = TeamWithoutCenter();
    const auto onlyStars = TeamWithCenters({85, 90});
    const auto coach = TeamWithCenters({70, 85, 77});
    const auto later = TeamWithCenters({84, 80});

    // Here the needy team itself is the coach's, and no offer is made in its name.
    const auto offers = generateTradeOffersBetweenTeams({coach, needy, later}, needy->id);
    EXPECT_THAT(offers, IsEmpty()) << "the coach never proposes, and the others need nobody";

    // Both centers of the first team are stars, so it is passed over. The coach's team comes next
    // and is asked for its 77, although the later team has an 84: order in the list decides, not
    // quality.
    const auto made = generateTradeOffersBetweenTeams({onlyStars, coach, needy, later}, coach->id);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].proposingTeamId, needy->id);
    EXPECT_EQ(made[0].secondTeamId, coach->id);
    EXPECT_THAT(made[0].listWantedPlayersId, ElementsAre(coach->ListPlayers.back()->id));
    // Index 2 is the point guard rated 70, 7 below the wanted 77.
    EXPECT_THAT(made[0].listProposingTeamPlayersId, ElementsAre(needy->ListPlayers[2]->id))
        << "85 is a star, and 62 is 15 below";
}

TEST(BasketballTrader, OfTwoOffersForOnePlayerTheSecondIsCancelledAndCleanedAway) {
    const auto first = TeamWithoutCenter(), second = TeamWithoutCenter(), seller = TeamWithCenters({70, 77});
    const auto center = seller->ListPlayers.back();
    // A pending contract offer, there to show that changing teams clears it.
    center->listOfferedContract.push_back(std::make_shared<SportsContract>());
    const int morale = center->morale;
    BasketballSeason season;
    season.ListTeams = {first, second, seller};

    auto offers = generateTradeOffersBetweenTeams(season.ListTeams, "");
    ASSERT_EQ(offers.size(), 2u);
    // While both offers can still be carried out nothing is removed, and the result is false.
    EXPECT_FALSE(CleanTradeOffers(season, offers));
    EXPECT_TRUE(AcceptTrade(offers[0], *first, *seller));
    // The first trade has already taken the center from the seller, so the same request fails.
    EXPECT_FALSE(AcceptTrade(offers[1], *second, *seller));

    EXPECT_EQ(season.GetPlayerTeamById(center->id), first);
    EXPECT_EQ(season.GetPlayerTeamById(offers[0].listProposingTeamPlayersId[0]), seller);
    // 10 + 10 + 13 players: the trade and the failed attempt neither lose nor duplicate anybody.
    EXPECT_EQ(season.GetAllListPlayers().size(), 33u);
    EXPECT_THAT(center->listOfferedContract, IsEmpty());
    // A trade between two other teams leaves morale alone, unlike the coach's trade further down.
    EXPECT_EQ(center->morale, morale);
    // The accepted offer goes as well as the failed one, since its players are no longer where it
    // says.
    EXPECT_TRUE(CleanTradeOffers(season, offers));
    EXPECT_THAT(offers, IsEmpty());
}

TEST(BasketballTrader, BothTeamsKeepTenPlayersAndTheirBudgets) {
    const auto ten = TeamWithoutCenter(), eleven = TeamWithCenters({});
    const auto ours = ten->ListPlayers[0], theirs = eleven->ListPlayers[0];
    // The third argument lists what the second team gives up, the fourth what the first gives.
    // Here the rosters go from 10 and 11 to 11 and 10, which is still enough.
    EXPECT_TRUE(isTradeAcceptableWithMoneyAndRoster(*ten, *eleven, {theirs}, {}));
    // Ten would drop to nine. The next check swaps the two teams and finds the same limit on the
    // other side.
    EXPECT_FALSE(isTradeAcceptableWithMoneyAndRoster(*ten, *eleven, {}, {ours}));
    EXPECT_FALSE(isTradeAcceptableWithMoneyAndRoster(*eleven, *ten, {ours}, {}));

    ours->currentContract = std::make_shared<SportsContract>(2, 20, false, false);
    // One less than the salary of 20 that would arrive; nobody else earns anything.
    eleven->teamMoney = 19;
    EXPECT_FALSE(isTradeAcceptableWithMoneyAndRoster(*eleven, *ten, {ours}, {theirs}));
    EXPECT_FALSE(AcceptTrade(TradeOffer(ten->id, eleven->id, {ours->id}, {theirs->id}, false, false), *ten, *eleven));
    // A refused trade must leave the rosters as they were.
    EXPECT_EQ(ten->ListPlayers[0], ours);
}

TEST(BasketballTrader, TheCoachsTradeMovesPlayersFansAndPicks) {
    const auto coach = TeamWithoutCenter(), other = TeamWithCenters({77});
    const auto star = coach->ListPlayers[0], center = other->ListPlayers.back();
    star->popularity = 12;
    center->popularity = 2;
    star->morale = 50;
    star->listOfferedContract.push_back(std::make_shared<SportsContract>());
    coach->popularity = other->popularity = 50;
    // These lists must be variables: the trade takes them by reference and empties them, so a
    // caller who still needs their contents has to copy them first.
    BasketballPlayerList given{star}, received{center};
    std::vector<int> givenPicks{1}, receivedPicks{0};

    ValidateTrade(*coach, *other, given, received, givenPicks, receivedPicks);

    EXPECT_TRUE(other->getPlayerById(star->id) && !coach->getPlayerById(star->id));
    EXPECT_TRUE(coach->getPlayerById(center->id) && !other->getPlayerById(center->id));
    // Being traded away by the coach costs the player 30 morale.
    EXPECT_EQ(star->morale, 20);
    EXPECT_THAT(star->listOfferedContract, IsEmpty());
    // The coach gives up 12 popularity for 2, and that gap of 10 moves 3 points from one team to
    // the other.
    EXPECT_EQ(std::pair(coach->popularity, other->popularity), std::pair(47, 53));
    // Joining the two fields checks that the other team's id was entered once, without saying in
    // which of them.
    EXPECT_EQ(coach->FirstPickTeamGivenToId + coach->SecondPickTeamGivenToId, other->id);
    EXPECT_EQ(other->FirstPickTeamGivenToId, coach->id);
    EXPECT_TRUE(given.empty() && received.empty() && givenPicks.empty() && receivedPicks.empty());
}

TEST(BasketballTrader, MakeItWorkAddsTheCheapestPlayersThatWillDo) {
    // Ratings of the team's players, of the players wanted from the partner, and of those expected
    // to be added, in order. An empty last list means that no solution exists or none is needed.
    const struct {
        std::vector<int> roster, wanted, added;
    } cases[] = {
        {{99, 76, 75}, {}, {}},
        {{99, 98}, {90}, {}},
        {{99, 76, 75}, {75}, {76}},
        {{87, 80}, {87}, {}},
        {{76, 60, 75, 74}, {75, 75}, {76, 75}},  // the gap after the first is 74
        {{76, 74}, {75, 75}, {}},
        {{92, 84, 86, 87}, {88}, {92, 86}},  // 213 are missing, less 92; 86 is worth 132
        {{92, 84}, {88}, {}},
        {{}, {88}, {}},
    };
    for (const auto& [roster, wanted, added] : cases) {
        // Everyone is a point guard here, so only the ratings differ. The wanted players come from
        // a temporary team, but their shared pointers keep them alive in the argument.
        const auto result = MakeItWork(*TeamOf({roster}), {}, TeamOf({wanted})->ListPlayers);
        std::vector<int> ratings;
        for (const auto& player : result.value_or(BasketballPlayerList())) ratings.push_back(player->GetPlayerRating());
        EXPECT_EQ(ratings, added) << testing::PrintToString(roster);
        // Failure is an empty optional, never an optional holding an empty list.
        EXPECT_EQ(result.has_value(), !added.empty());
    }
}

TEST(BasketballTrader, MakeItWorkCountsWhatIsOfferedAndTheTradeBlock) {
    const auto coach = TeamOf({{92, 60, 84, 86}});
    const BasketballPlayerList& own = coach->ListPlayers;
    const BasketballPlayerList wanted = TeamOf({{88}})->ListPlayers;

    // Naming the wanted player in the last argument lowers the price: 84 now completes the deal,
    // where the table above needed 86 beside the 92 for the same 88.
    EXPECT_EQ(MakeItWork(*coach, {}, wanted, {wanted[0]->id}), BasketballPlayerList({own[0], own[2]}));
    // The result is the whole side, with the player already offered in front and the added ones
    // after him.
    EXPECT_EQ(MakeItWork(*coach, {own[0]}, wanted), BasketballPlayerList({own[0], own[3], own[1]}));
}

}  // namespace
}  // namespace torvek
