/*
 * Takes the playoffs from their opening to the champion, with playoffsWins in the standings
 * records as the score of each series. Open prepares the season, IsOver tells when a series is
 * decided, and CloseRound picks the teams that go on and resets the counts for the next round.
 * CrownChampion reads the final's counts, so it has to run before they are reset.
 */
#include "engine/core/league/PlayoffSeries.h"

#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek::PlayoffSeries {
namespace {

// A team without a record counts as having no wins.
int WinsOf(const Season& season, const std::string& teamId) {
    const auto stats = season.getTeamStatsById(teamId);
    return stats ? stats->playoffsWins : 0;
}

}  // namespace

void Open(Season& season) {
    SetDraftOrder(season);
    Logger::Log("Starting the Playoffs");
    season.arePlayoffsFinished = false;
    season.playoffsChampionTeamId.clear();
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season.playoffsDay = 1;
    season.currentPlayoffsStep = 1;
}

void SetDraftOrder(const Season& season) {
    int place = 0;
    for (const auto& stats : ListExtensions::OrderBy(season.TeamsStats(), &SportsTeamStats::wins)) {
        // Places start at 0, and a record whose team isn't found uses none up, so the order has no
        // gaps.
        if (const auto team = season.getTeamById(stats->teamId)) team->draftOrder = place++;
    }
}

bool IsOver(const Season& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired) {
    return WinsOf(season, firstTeamId) >= winsRequired || WinsOf(season, secondTeamId) >= winsRequired;
}

std::vector<std::string> CloseRound(const Season& season, const std::vector<std::string>& teamIds) {
    // Ranked before the reset below, after which the wins are gone. Every series must be over:
    // with wins of 4, 1, 4 and 2, the top half is the two teams with 4, but an unfinished series
    // could put the wrong team there.
    const auto byWins =
        ListExtensions::OrderByDescending(teamIds, [&](const std::string& teamId) { return WinsOf(season, teamId); });
    for (const std::string& teamId : teamIds) {
        if (const auto stats = season.getTeamStatsById(teamId)) stats->reinitPlayoffsStats();
    }
    return ListExtensions::Take(byWins, std::ssize(teamIds) / 2);
}

void CrownChampion(Season& season) {
    Logger::Log("Finishing playoffs");
    const std::string& first = season.listPlayoffsFinaleTeamIds.at(0);
    const std::string& second = season.listPlayoffsFinaleTeamIds.at(1);
    // The final needs two ids, or at() throws. Equal wins would make the second team champion.
    season.playoffsChampionTeamId = WinsOf(season, first) > WinsOf(season, second) ? first : second;
    season.arePlayoffsFinished = true;
}

}  // namespace torvek::PlayoffSeries
