/*
 * Keeps, for each of four statistics, the season's leader together with his team. The stats engine
 * names the leader, the season finds the team by his id, and the two ids are stored as a pair;
 * nothing else of the player or the team is kept. The pairs pass through the visitor by name,
 * after the fields of the base class.
 */
#include "engine/baseball/season/BaseballSeasonHistory.h"

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "platform/serial/Visitor.h"

namespace torvek {
namespace {

// Gives both ids or neither: a missing leader, or one whose team is not found, yields the default
// pair.
Pair LeaderAndTeam(const BaseballSeason& season, const std::shared_ptr<BaseballPlayer>& leader) {
    if (!leader) return {};
    const auto team = season.GetPlayerTeamById(leader->id);
    return team ? Pair(leader->id, team->id) : Pair();
}

}  // namespace

const serial::RecordType Pair::RECORD_TYPE = serial::RecordType::Of<Pair>("TorvekEngine20.Utils.Pair");

void Pair::Fields(serial::Visitor& field) {
    field("Item1", Item1);
    field("Item2", Item2);
}

const serial::RecordType BaseballSeasonHistory::RECORD_TYPE =
    serial::RecordType::Of<BaseballSeasonHistory>("TorvekEngine20.Models.BaseballSeasonHistory");

void BaseballSeasonHistory::SetSeasonStats(const BaseballSeason& season) {
    HomerunsChampionAndTeamId = LeaderAndTeam(season, BaseballStatsEngine::GetBestHrPlayer(season));
    StealsChampionAndTeamId = LeaderAndTeam(season, BaseballStatsEngine::GetBestStealsPlayer(season));
    EraChampionAndTeamId = LeaderAndTeam(season, BaseballStatsEngine::GetBestEraPlayer(season));
    StrikeoutsChampionAndTeamId = LeaderAndTeam(season, BaseballStatsEngine::GetBestStrikeoutsPlayer(season));
}

void BaseballSeasonHistory::Fields(serial::Visitor& field) {
    SportsSeasonHistory::Fields(field);
    field("HomerunsChampionAndTeamId", HomerunsChampionAndTeamId);
    field("StealsChampionAndTeamId", StealsChampionAndTeamId);
    field("EraChampionAndTeamId", EraChampionAndTeamId);
    field("StrikeoutsChampionAndTeamId", StrikeoutsChampionAndTeamId);
}

}  // namespace torvek
