#pragma once

#include <string_view>

namespace torvek {
class IAnalyticsSender;
class IPostmanEngine;
class MinorTeam;
class Season;
class SportsTeam;
}  // namespace torvek

// What a finished game does to its two teams in every sport.
namespace torvek::GameResults {

struct PopularityRules {
    double lossDivisor;  // the loser gives up this fraction of its fans
    int minChange;       // for both teams
};

void UpdateEloFromGame(SportsTeam& homeTeam, SportsTeam& visitorTeam, std::string_view winnerTeamId);

// One team's popularity, streak and standings record. A team without a record is left alone.
void UpdateTeamStatsAfterGame(const Season& season, SportsTeam& team, const SportsTeam& opponent, bool hasWon,
                              PopularityRules rules);

// The farm team's game beside the coach's, and the training points that it brings. The caller saves the farm team.
void PlayFarmGame(MinorTeam& minorTeam, SportsTeam& coachTeam, bool hasWon, IPostmanEngine& postmanEngine,
                  IAnalyticsSender& analyticsSender);

}  // namespace torvek::GameResults
