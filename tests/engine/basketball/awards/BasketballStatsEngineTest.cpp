/*
 * Fills a season with four generated teams, gives one player on three of them a counter, and asks
 * the engine who leads and how the teams rank. One table of member and function pointers sends six
 * statistics through that same scenario, each with a fresh season, so a new statistic needs only a
 * row. A second test covers how a team's three-point percentage is averaged.
 */
#include <gtest/gtest.h>

#include "engine/basketball/awards/BasketballStatsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "tests/support/basketball/Teams.h"

namespace torvek {
namespace {

using namespace BasketballStatsEngine;
using P = BasketballPlayer;

TEST(BasketballStatsEngine, EachStatisticHasItsOwnLeaderAndRanking) {
    const struct {
        int P::*counter;
        std::shared_ptr<P> (*leader)(const BasketballSeason&);
        BasketballTeamList (*ranking)(const BasketballSeason&);
        bool isPerGame;
    } statistics[] = {
        {&P::SeasonFieldGoalsMade, GetBestScorer, GetFieldGoalPercentageRank, false},
        {&P::Season3FieldGoalsMade, GetBest3Shooter, Get3FieldGoalPercentageRank, false},
        {&P::SeasonOffensiveRebounds, GetBestRebounder, GetReboundsRank, false},
        {&P::SeasonAssists, GetBestAssister, GetAssistsRank, false},
        {&P::SeasonSteals, GetBestStealer, GetStealsRank, true},
        {&P::SeasonBlocks, GetBestBlocker, GetBlocksRank, true},
    };
    for (const auto& [counter, leader, ranking, isPerGame] : statistics) {
        BasketballSeason season;
        const BasketballTeamList& teams = season.ListTeams;
        for (int count = 0; count < 4; ++count) season.ListTeams.push_back(test::GeneratedTeam());
        // Until somebody has played a game there is no leader, and the answer is null.
        EXPECT_EQ(leader(season), nullptr);

        const auto plays = [&, counter = counter](int team, int games, int total) {
            const auto player = teams[team]->ListPlayers[0];
            player->seasonGames = games;
            // With 100 attempts each, totals of 20 and 5 also order the teams by shooting
            // percentage.
            player->SeasonFieldGoalsAttempts = player->Season3FieldGoalsAttempts = 100;
            (*player).*counter = total;
            return player;
        };
        const auto brief = plays(1, 1, 5);
        const auto steady = plays(2, 10, 20);
        plays(3, 10, 20);
        // Per game, 5 in one game beats 20 in ten (5.0 against 2.0); by total, 20 beats 5. Teams 2
        // and 3 tie, and the earlier one leads.
        EXPECT_EQ(leader(season), isPerGame ? brief : steady);
        // Teams rank 20, 20, 5, 0 even for steals and blocks, where the leader is chosen per game.
        // The tied teams keep their season order.
        EXPECT_EQ(ranking(season), BasketballTeamList({teams[2], teams[3], teams[1], teams[0]}));
    }
}

TEST(BasketballStatsEngine, ATeamsPercentageIsTheMeanOfItsPlayers) {
    const auto team = test::GeneratedTeam();
    team->ListPlayers.resize(4);
    team->ListPlayers[0]->Season3FieldGoalsMade = team->ListPlayers[0]->Season3FieldGoalsAttempts = 1;
    // One player at 100 % and three at 0 average to 0.25; pooling the shots, 1 of 1, would give 1.
    EXPECT_DOUBLE_EQ(GetTeam3FieldGoalPercentage(*team), 0.25);
    team->ListPlayers.clear();
    // An empty roster yields 0 instead of a division by zero.
    EXPECT_EQ(GetTeam3FieldGoalPercentage(*team), 0);
}

}  // namespace
}  // namespace torvek
