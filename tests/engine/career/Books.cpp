/*
 * Replays a basketball league's stored games to work out wins, losses and ratings anew, and
 * compares them with what the league itself keeps. It also gathers the players of the minor team,
 * the free agents and the clubs to see that no id occurs twice. The days come from the data
 * container by the ids that the season lists, so stored days are checked along with the totals.
 * Differences are reported as test failures, and a failed ASSERT ends just the function that it is
 * in.
 */
#include "tests/engine/career/Books.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/GameResults.h"

namespace torvek::test {
namespace {

int PointsOf(const BoxScores& boxScores) {
    int points = 0;
    for (const auto& [playerId, stats] : boxScores) points += stats.PointsMade();
    return points;
}

}  // namespace

void ExpectBooksToAddUp(BasketballSeason& season) {
    std::map<std::string, int> wins;
    std::map<std::string, int> losses;
    // Stand-alone teams at the default rating, each made when its id is first looked up. A rating
    // change depends on the ratings before it, so the games have to be replayed in the order of
    // the days.
    std::map<std::string, BasketballTeam> replayed;
    for (int day = 0; day < season.currentDay; ++day) {
        const auto gameDay = DataContainer::Instance().getGameDay<BasketballGameDay>(season.listGamedaysIds.at(day));
        ASSERT_TRUE(gameDay) << "day " << day;
        for (const auto& game : gameDay->listGameScores) {
            // A draw would have neither a winner nor a loser to count below.
            ASSERT_NE(game->finalHomeTeamScore, game->finalVisitorTeamScore) << "day " << day;
            EXPECT_EQ(PointsOf(game->HomeTeamStats), game->finalHomeTeamScore);
            EXPECT_EQ(PointsOf(game->VisitorTeamStats), game->finalVisitorTeamScore);

            BasketballTeam& home = replayed[game->homeTeamId];
            BasketballTeam& visitor = replayed[game->visitorTeamId];
            const bool hasHomeWon = game->getWinnerTeamId() == game->homeTeamId;
            GameResults::UpdateEloFromGame(home, visitor, hasHomeWon ? home.id : visitor.id);
            // Playoff games move the ratings but not the table, so this comes after the rating
            // update. In a season of 82 days, days 0 to 81 count for both and day 82 for the
            // rating alone.
            if (day >= season.daysInSeason()) continue;
            ++wins[game->getWinnerTeamId()];
            ++losses[game->getLoserTeamId()];
        }
    }

    // An empty list of teams would otherwise pass the loop without a single check.
    ASSERT_EQ(season.ListTeams.size(), 30u);
    for (const auto& team : season.ListTeams) {
        const SportsTeamStats& record = *season.getTeamStatsById(team->id);
        EXPECT_EQ(record.wins, wins[team->id]) << team->ToString();
        EXPECT_EQ(record.loses, losses[team->id]) << team->ToString();
        EXPECT_EQ(record.wins + record.loses, season.daysInSeason()) << team->ToString();
        EXPECT_EQ(team->elo, replayed[team->id].elo) << team->ToString();
    }
    EXPECT_EQ(season.getTeamPlayoffsRanking(season.playoffsChampionTeamId), 1);
}

void ExpectSoundRosters(BasketballSeason& season) {
    // Starts with the minor team's players. They and the free agents are checked for their ids
    // alone, while a club's players must have a contract too.
    PlayerList everyone = DataContainer::Instance().getMinorTeam<BasketballMinorTeam>()->Roster();
    for (const auto& player : season.GetFreeAgentsTeam()->ListPlayers) everyone.push_back(player);
    for (const auto& team : season.ListTeams) {
        EXPECT_GE(std::ssize(team->ListPlayers), BasketballTeam::MIN_PLAYERS_COUNT) << team->ToString();
        for (const auto& player : team->ListPlayers) {
            EXPECT_TRUE(player->currentContract) << player->name;
            everyone.push_back(player);
        }
    }

    std::set<std::string> ids;
    for (const auto& player : everyone) EXPECT_TRUE(ids.insert(player->id).second) << player->name;
}

}  // namespace torvek::test
