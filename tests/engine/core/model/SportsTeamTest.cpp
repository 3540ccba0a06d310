/*
 * Checks the limits and counting rules a team keeps as its figures change, and how Rosters treats
 * lists of players. Team tests change a PlainTeam and read its fields back. Payroll also depends
 * on the process-wide DataContainer, so that test sets its saver and coach profile before asking
 * for a figure. The roster tests hand Rosters a bare PlayerList.
 */
#include <climits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/MemoryDataSaver.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

TEST(SportsTeam, KeepsItsStreakAndLastTenResults) {
    PlainTeam team;
    for (const auto& [win, streak] : {std::pair{false, "L1"}, {false, "L2"}, {true, "W1"}}) {
        team.updateStreak(win);
        EXPECT_EQ(team.streak, streak);
    }
    for (int i = 0; i < 8; ++i) team.updateStreak(true);
    // Eleven results are in by now, two losses and nine wins; the oldest loss has dropped out,
    // which leaves one L before nine Ws.
    EXPECT_EQ(team.l10, "L#W#W#W#W#W#W#W#W#W#");
    for (int i = 0; i < 2; ++i) team.updateStreak(true);
    EXPECT_EQ(team.streak, "W11");
    EXPECT_EQ(team.overallLosses, 2);
}

TEST(SportsTeam, HoldsItsFiguresWithinBounds) {
    PlainTeam team;
    team.addPopularity(30000);
    EXPECT_EQ(team.popularity, 10000);
    team.SetTeamMoney(-3);
    EXPECT_EQ(team.teamMoney, 0);
    team.addElo(-7.9);
    EXPECT_EQ(team.elo, 1193);
}

// Training points never wrap: a grant on a full counter keeps it full, and no sum takes them below 0.
TEST(SportsTeam, TrainingPointsStopAtTheEndsOfTheirRange) {
    // Each grant is held to the range before the next: from 500, INT_MAX - 600 gives INT_MAX -
    // 100, and 150 more would pass the end by 50.
    const std::vector<std::pair<std::vector<int>, int>> cases{
        {{INT_MAX}, INT_MAX},             // a grant of the type's limit on 500
        {{-1'000'000}, 0},                // a debt beyond what the team holds
        {{INT_MAX - 600, 150}, INT_MAX},  // close to the limit, then an honest grant
        {{INT_MAX, -100}, INT_MAX - 100},
        {{250, -700}, 50},
    };
    for (const auto& [grants, expected] : cases) {
        PlainTeam team;
        team.TrainingPoints = 500;
        for (const int points : grants) team.AddTrainingPoints(points);
        EXPECT_EQ(team.TrainingPoints, expected) << grants.front();
    }
}

TEST(SportsTeam, TakesItsTrigramInLettersNotBytes) {
    PlainTeam team;
    // É takes two bytes in UTF-8, so a cut after three bytes would yield only two letters.
    for (const auto& [city, trigram] : {std::pair{"LA", "LA"}, {"Évreux", "ÉVR"}, {"", ""}}) {
        team.city = city;
        EXPECT_EQ(team.trigram(), trigram);
    }
}

TEST(SportsTeam, NeverFiresTheAntagonist) {
    PlainTeam team;
    team.ChangeCoach("Old Voskar");
    team.ChangeCoach("Nolan");
    EXPECT_EQ(team.coachName, "Old Voskar");
    EXPECT_TRUE(team.EconomyIsRebuilding);
}

TEST(SportsTeam, PaysTheFarmTeamOnlyWhenItIsTheCoachs) {
    PlainTeam team;
    team.players = {SignedPlayer(1, 10), SignedPlayer(2, 5), std::make_shared<PlainPlayer>()};
    DataContainer& store = DataContainer::Instance();
    store.DataSaver = std::make_shared<MemoryDataSaver>();
    store.Player = std::make_shared<PlayerProfile>();
    store.Player->TeamId = team.id;
    EXPECT_EQ(team.currentPayroll(), 15);

    store.getMinorTeam<PlainMinorTeam>()->players = {SignedPlayer(3, 2)};
    EXPECT_EQ(team.moneyForFreeAgents(), 180 - 17);
    // The 7 is 5 + 2: the salary of 10 weighs on the payroll but not on this figure.
    EXPECT_EQ(team.moneyForExtension(), 180 - 7);

    store.Player->TeamId = "another";
    EXPECT_EQ(team.currentPayroll(), 15);
}

TEST(Rosters, HandOutEveryJerseyOnceAndThenNone) {
    PlayerList roster;
    while (const auto number = Rosters::DrawFreeJersey(roster)) {
        ASSERT_THAT(*number, testing::AllOf(testing::Ge(1), testing::Le(98)));
        // A number drawn twice would leave another one free at 98 players; the next draw then
        // fails here instead of looping on.
        ASSERT_LT(roster.size(), 98u);
        roster.push_back(std::make_shared<PlainPlayer>());
        roster.back()->JerseyNumber = *number;
    }
    EXPECT_EQ(roster.size(), 98u);
}

TEST(Rosters, KnowPlayersByIdEvenInTheirOwnList) {
    PlayerList roster = {SignedPlayer(1, 1, 60), SignedPlayer(1, 1, 80), SignedPlayer(1, 1, 80)};
    const PlayerList before = roster;
    EXPECT_EQ(Rosters::BestRated(roster), before[1]);

    // The copy is a different object with the same id, so comparing pointers would not find its
    // original.
    Rosters::RemoveAll(roster, std::vector{serial::DeepCopy(before[1])});
    EXPECT_EQ(Rosters::RemoveById(roster, before[0]->id), before[0]);
    EXPECT_THAT(roster, testing::ElementsAre(before[2]));
    Rosters::RemoveAll(roster, roster);
    EXPECT_TRUE(roster.empty());
}

}  // namespace
}  // namespace torvek::test
