/*
 * Sums or averages a figure over a team's roster, and builds the league tables and leaders from
 * such figures. A team's figure is worked out afresh at the call from its players' season counters
 * or ratings. RankBy takes one of these functions and sorts the season's teams by it, while
 * LeaderIn takes a counter and searches the players of the whole season directly. Nothing is kept
 * between calls.
 */
#include "engine/football/awards/FootballStatsEngine.h"

#include "engine/core/model/Season.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/roster/FootballRatingHelper.h"

namespace torvek::FootballStatsEngine {
namespace {

using ListExtensions::MaxByOrDefault, ListExtensions::OrderByDescending, ListExtensions::SumBy;

// A rating of 0 or less counts as no rating, so the player is left out of both the sum and the
// divisor. Ratings of 80, 70 and 0 give 150 over 2, which is 75; dividing by all three would give
// 50.
int MeanOfRated(const FootballTeam& team, int (*ratingOf)(const FootballPlayer&)) {
    int total = 0;
    int count = 0;
    for (const auto& player : team.listPlayers) {
        const int rating = ratingOf(*player);
        if (rating <= 0) continue;
        total += rating;
        ++count;
    }
    return ToInt(Ratio(total, count));
}

// The figure is a plain function pointer, so a lambda passed here must capture nothing.
FootballTeamList RankBy(const Season& season, int (*figure)(const FootballTeam&)) {
    return OrderByDescending(AllAs<FootballTeam>(season.Teams()), [figure](const auto& team) { return figure(*team); });
}

// The member pointer picks the counter, so another leader needs no more than another int field of
// FootballPlayer.
std::shared_ptr<FootballPlayer> LeaderIn(const Season& season, int FootballPlayer::*counter) {
    return MaxByOrDefault(AllAs<FootballPlayer>(season.GetAllListPlayers()), counter);
}

}  // namespace

int GetTeamAveragePassingYards(const FootballTeam& team) {
    return SumBy(team.listPlayers, &FootballPlayer::seasonPassingTotalYards);
}

int GetTeamAverageRunningYards(const FootballTeam& team) {
    return SumBy(team.listPlayers, &FootballPlayer::seasonRushingYards);
}

int GetTeamTotalReceivingYards(const FootballTeam& team) {
    return SumBy(team.listPlayers, &FootballPlayer::seasonReceivingYards);
}

int GetTeamSumFieldGoalsMade(const FootballTeam& team) {
    return SumBy(team.listPlayers, &FootballPlayer::seasonFgMade);
}

// No position is tested here: whoever getDefenseRating puts above 0 enters the mean.
int GetTeamAverageDLineRating(const FootballTeam& team) {
    return MeanOfRated(team, FootballRatingHelper::getDefenseRating);
}

int GetTeamAverageOLineRating(const FootballTeam& team) {
    return MeanOfRated(team, FootballRatingHelper::getOffenseRating);
}

FootballTeamList GetTeamAveragePassingRankings(const Season& season) {
    return RankBy(season, GetTeamAveragePassingYards);
}

FootballTeamList GetTeamAverageRunningRankings(const Season& season) {
    return RankBy(season, GetTeamAverageRunningYards);
}

FootballTeamList GetTeamAverageReceivingRankings(const Season& season) {
    return RankBy(season, GetTeamTotalReceivingYards);
}

FootballTeamList GetTeamFieldGoalsMadeRankings(const Season& season) {
    return RankBy(season, GetTeamSumFieldGoalsMade);
}

FootballTeamList GetTeamDLineRankings(const Season& season) {
    return RankBy(season, GetTeamAverageDLineRating);
}

FootballTeamList GetTeamOLineRankings(const Season& season) {
    return RankBy(season, GetTeamAverageOLineRating);
}

FootballTeamList GetSortedTeamsByPopularity(const Season& season) {
    return RankBy(season, [](const FootballTeam& team) { return team.popularity; });
}

std::shared_ptr<FootballPlayer> GetMostPassingYardsPlayer(const Season& season) {
    return LeaderIn(season, &FootballPlayer::seasonPassingTotalYards);
}

std::shared_ptr<FootballPlayer> GetMostRunningYardsPlayer(const Season& season) {
    return LeaderIn(season, &FootballPlayer::seasonRushingYards);
}

std::shared_ptr<FootballPlayer> GetMostReceivingYardsPlayer(const Season& season) {
    return LeaderIn(season, &FootballPlayer::seasonReceivingYards);
}

std::shared_ptr<FootballPlayer> GetMostFieldGoalsPlayer(const Season& season) {
    return LeaderIn(season, &FootballPlayer::seasonFgMade);
}

}  // namespace torvek::FootballStatsEngine
