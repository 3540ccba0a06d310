#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/narrative/TeamAndPlayer.h"

namespace torvek {
class BaseballSeason;
}

// The league's statistics, read from the present rosters. Equals keep their league order, a ratio with nothing to
// divide by is 0, and a choice without a candidate is null.
namespace torvek::BaseballStatsEngine {

// What WAR and VORP measure a batter against, and a pitcher.
double getAverageRunsPerOut(const BaseballSeason& season);
double getAverageRuns9Average(const BaseballSeason& season);

// A team's means leave out the players whose figure is 0, so that those who have not played do not pull them down.
double getTeamCareerBattingAverageAverage(const BaseballTeam& team);
double getTeamSeasonBattingAverageAverage(const BaseballTeam& team);
double GetLineupSeasonOps(const BaseballTeam& team);
double GetSeasonOps(const BaseballTeam& team);
double getTeamCareerOpsAverage(const BaseballTeam& team);
double GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters);
double getTeamCareerEraAverage(const BaseballTeam& team);
double GetTeamSeasonBullpenEraAverage(const BaseballTeam& team);
double GetTeamDefenseAverage(const BaseballTeam& team);

double GetTeamTotalRuns(const BaseballTeam& team);
double GetTeamTotalSteals(const BaseballTeam& team);
double GetTeamTotalHomeruns(const BaseballTeam& team);
double GetTeamRunsAllowed(const BaseballTeam& team);

// Every team, the best first.
BaseballTeamList GetSortedTeamsByBattingAverage(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByRuns(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsBySteals(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByHomeruns(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByOps(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByDefense(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByPopularity(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByEra(const BaseballSeason& season);  // of the starters
BaseballTeamList GetSortedTeamsByBullpenEra(const BaseballSeason& season);
BaseballTeamList GetSortedTeamsByRunsAllowed(const BaseballSeason& season);

// The leaders, however little they have played; only ERA and WHIP ask for an out.
std::shared_ptr<BaseballBatter> GetBestBattingAveragePlayer(const BaseballSeason& season);
std::shared_ptr<BaseballBatter> GetBestRunsPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballBatter> GetBestHrPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballBatter> GetBestRbiPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballBatter> GetBestStealsPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestEraPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestStrikeoutsPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestWhipPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestWinsPlayer(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestSavesPlayer(const BaseballSeason& season);

// Whom the awards go to.
std::shared_ptr<BaseballBatter> GetBestBatterPlayerWeek(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetBestPitcherPlayerWeek(const BaseballSeason& season);
std::shared_ptr<BaseballBatter> GetBatterOfMonth(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetPitcherOfMonth(const BaseballSeason& season);
BaseballBatterList getAllStarBatters(const BaseballSeason& season, bool forYoungPlayers);
// Five for their starts, then four for the bullpen; one pitcher may be both.
BaseballPitcherList getAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers);
std::shared_ptr<BaseballBatter> getBatterMvp(const BaseballSeason& season, double averageRunsPerOut);
std::shared_ptr<BaseballPitcher> getMvpPitcher(const BaseballSeason& season, double averageRuns9Average);
std::shared_ptr<BaseballPitcher> getCloserYear(const BaseballSeason& season, double averageRuns9Average);
// The second to the fourth. Batters go by runs created, on purpose, so the MVP may be among them.
BaseballBatterList getBatterMvpCandidates(const BaseballSeason& season);
BaseballPitcherList getPitcherMvpCandidates(const BaseballSeason& season, double averageRuns9Average);
std::shared_ptr<BaseballBatter> GetBatterRookieOfTheYear(const BaseballSeason& season);
std::shared_ptr<BaseballPitcher> GetPitcherRookieOfTheYear(const BaseballSeason& season);

struct Crown {
    std::shared_ptr<BaseballPlayer> player;
    int title = 0;
};
// Three, or none when nobody has played enough. A tie goes by the titles before it.
std::vector<Crown> getTripleCrownBatters(const BaseballSeason& season);
std::vector<Crown> getTripleCrownPitchers(const BaseballSeason& season);

// League players as the texts take them: `WithTeams(season, ToPlayerList(getAllStarBatters(season, true)))`.
TeamAndPlayer WithTeam(const BaseballSeason& season, const SportsPlayer& player);
std::vector<TeamAndPlayer> WithTeams(const BaseballSeason& season, const PlayerList& players);

// Searches. The query must be in lower case; an empty one finds everybody. The refinements then apply in turn.
inline constexpr int ANY_LEVEL = -1;
template <class List>
using Refinements = std::vector<std::function<List(const List&)>>;
BaseballBatterList GetFilteredListBatters(const BaseballSeason& season, int playerLevel, std::string_view searchQuery,
                                          const Refinements<BaseballBatterList>& listPredicates = {});
BaseballPitcherList GetFilteredListPitchers(const BaseballSeason& season, int playerLevel, std::string_view searchQuery,
                                            bool isStarter,
                                            const Refinements<BaseballPitcherList>& listPredicates = {});

// How badly each part of a team needs help, and which needs it most.
enum AdviceImportance { ADVICE_IMPORTANCE_OPTIMIZATION, ADVICE_IMPORTANCE_LOW, ADVICE_IMPORTANCE_HIGH };
enum AdviceType { ADVICE_TYPE_AVG, ADVICE_TYPE_ERA, ADVICE_TYPE_OPS, ADVICE_TYPE_COACHING, ADVICE_TYPE_BULLPEN };

AdviceImportance GetBattingTeamLevel(const BaseballTeam& team);
AdviceImportance GetPitchingTeamLevel(const BaseballTeam& team);
AdviceImportance GetBullpenTeamLevel(const BaseballTeam& team);
AdviceImportance GetOpsTeamLevel(const BaseballTeam& team);
AdviceImportance GetDefenseTeamLevel(const BaseballTeam& team);
AdviceImportance GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher);
AdviceType getAdviceType(const BaseballTeam& team, bool doesCoaching);

}  // namespace torvek::BaseballStatsEngine
