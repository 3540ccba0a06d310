/*
 * Checks the season rankings and the offensive line average on teams whose numbers are set by
 * hand. Ties matter most here: teams or players with equal values have to come out in the order in
 * which their teams joined the season.
 */
#include <gmock/gmock.h>

#include "engine/football/awards/FootballStatsEngine.h"
#include "tests/support/PlainSport.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace FootballStatsEngine;
using namespace test::football;

TEST(FootballStatsEngine, RanksTeamsAndFindsLeadersInLeagueOrder) {
    const FootballTeamList teams = {GeneratedTeam(), GeneratedTeam(), GeneratedTeam()};
    test::PlainSeason season;
    for (const auto& team : teams) season.AddNewTeam(team);
    EXPECT_FALSE(GetMostPassingYardsPlayer(season));

    teams[1]->listPlayers[0]->seasonPassingTotalYards = 300;
    teams[2]->listPlayers[0]->seasonPassingTotalYards = 300;
    teams[2]->listPlayers[1]->seasonPassingTotalYards = 5;
    EXPECT_EQ(GetMostPassingYardsPlayer(season), teams[1]->listPlayers[0]);
    // The third team leads with 300 + 5 = 305 against 300, although its best passer only ties.
    EXPECT_THAT(GetTeamAveragePassingRankings(season), testing::ElementsAre(teams[2], teams[1], teams[0]));
    // With equal running figures nothing may move, so the ranking has to be stable.
    EXPECT_EQ(GetTeamAverageRunningRankings(season), teams);
}

TEST(FootballStatsEngine, LineRatingsLeaveOutThoseWithoutOne) {
    FootballTeam team;
    team.setListPlayers({GeneratedPlayer(FootballPlayer::POSITION_KICKER)});
    EXPECT_EQ(GetTeamAverageOLineRating(team), 0);
    for (const int rating : {60, 70, 70})
        team.addNewPlayer(RatedLineman(FootballPlayer::POSITION_GUARD, rating), false);
    // 200 / 3 is 66.67, cut to 66; counting the kicker as a fourth man would give 50.
    EXPECT_EQ(GetTeamAverageOLineRating(team), 66);
}

}  // namespace
}  // namespace torvek
