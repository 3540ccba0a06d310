/*
 * Derives team figures and league leaders anew on each call from the players now on the rosters,
 * and stores nothing. Team figures are sums or means over one roster. The rank functions hand
 * those same figure functions to RankBy, so a ranking and a team's figure cannot disagree. The
 * leaders skip the teams and search the whole league's players.
 */
#include "engine/basketball/awards/BasketballStatsEngine.h"

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"

namespace torvek::BasketballStatsEngine {
namespace {

using ListExtensions::MaxByOrDefault, ListExtensions::OrderByDescending, ListExtensions::SumBy;

// Each player weighs the same however often he shot: percentages of 50, 40 and 0 give 30. Only a
// const method that returns double fits the parameter, not a field.
double Mean(const BasketballTeam& team, double (BasketballPlayer::*figure)() const) {
    return Ratio(SumBy(team.ListPlayers, figure), static_cast<double>(team.ListPlayers.size()));
}

// Sorts into a new list, so the season's own order of teams stays as it is.
BasketballTeamList RankBy(const BasketballSeason& season, double (*figure)(const BasketballTeam&)) {
    return OrderByDescending(season.ListTeams, [figure](const auto& team) { return figure(*team); });
}

}  // namespace

double GetTeamFieldGoalPercentage(const BasketballTeam& team) {
    return Mean(team, &BasketballPlayer::GetSeasonFieldGoalPercentage);
}

double GetTeam3FieldGoalPercentage(const BasketballTeam& team) {
    return Mean(team, &BasketballPlayer::Get3SeasonFieldGoalPercentage);
}

// The sum follows the present roster: a player's season figure counts for the team that holds him
// now, not for the one where he earned it.
double GetTeamTotalRebounds(const BasketballTeam& team) {
    return SumBy(team.ListPlayers, &BasketballPlayer::GetSeasonRebounds);
}

double GetTeamTotalAssists(const BasketballTeam& team) {
    return SumBy(team.ListPlayers, &BasketballPlayer::SeasonAssists);
}

double GetTeamTotalSteals(const BasketballTeam& team) {
    return SumBy(team.ListPlayers, &BasketballPlayer::SeasonSteals);
}

double GetTeamTotalBlocks(const BasketballTeam& team) {
    return SumBy(team.ListPlayers, &BasketballPlayer::SeasonBlocks);
}

BasketballTeamList GetFieldGoalPercentageRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamFieldGoalPercentage);
}

BasketballTeamList Get3FieldGoalPercentageRank(const BasketballSeason& season) {
    return RankBy(season, GetTeam3FieldGoalPercentage);
}

BasketballTeamList GetReboundsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalRebounds);
}

BasketballTeamList GetAssistsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalAssists);
}

BasketballTeamList GetStealsRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalSteals);
}

BasketballTeamList GetBlocksRank(const BasketballSeason& season) {
    return RankBy(season, GetTeamTotalBlocks);
}

std::shared_ptr<BasketballPlayer> GetBestScorer(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::GetSeasonPointsMade);
}

std::shared_ptr<BasketballPlayer> GetBest3Shooter(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::Get3SeasonFieldGoalPercentage);
}

std::shared_ptr<BasketballPlayer> GetBestRebounder(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::GetSeasonRebounds);
}

std::shared_ptr<BasketballPlayer> GetBestAssister(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::SeasonAssists);
}

// No minimum of games applies: 4 steals in a single game beat 2.5 a game over a whole season. The
// team rank for steals goes by totals instead, so the two can point to different teams.
std::shared_ptr<BasketballPlayer> GetBestStealer(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::GetSeasonStealsPerGame);
}

std::shared_ptr<BasketballPlayer> GetBestBlocker(const BasketballSeason& season) {
    return MaxByOrDefault(season.GetAllListPlayers(), &BasketballPlayer::GetSeasonBlocksPerGame);
}

}  // namespace torvek::BasketballStatsEngine
