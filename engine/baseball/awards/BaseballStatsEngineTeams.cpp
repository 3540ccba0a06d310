// The figures of the league and its teams, and the advice that follows from them.
#include <algorithm>

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::BaseballStatsEngine {
namespace {

using ListExtensions::SumBy;
using TeamFigure = double (*)(const BaseballTeam&);

constexpr int MAX_SAME_HANDED_BATTERS = 6;

// A career ERA without innings is not finite, and is left out like a 0.
template <class Players, class Figure>
double GetAverageOnList(const Players& players, Figure figure) {
    double sum = 0;
    int count = 0;
    for (const auto& player : players) {
        // std::invoke accepts a member function, a data member or a lambda, and reaches through
        // the shared pointer when the figure is a member.
        const double value = std::invoke(figure, player);
        // A skipped player also leaves the count. Averages of 0.300, 0 and 0.200 give 0.250 over
        // two batters, not 0.167 over three. Those who remain weigh the same, however much or
        // little they played.
        if (value <= 0 || !std::isfinite(value)) continue;
        sum += value;
        ++count;
    }
    return Ratio(sum, count);
}

BaseballTeamList HighestFirst(const BaseballSeason& season, TeamFigure figure) {
    // TeamFigure is a plain function pointer, so a lambda passed as the figure must not capture
    // anything.
    return ListExtensions::OrderByDescending(season.ListTeams, [figure](const auto& team) { return figure(*team); });
}

BaseballTeamList LowestFirst(const BaseballSeason& season, TeamFigure figure) {
    return ListExtensions::OrderBy(season.ListTeams, [figure](const auto& team) { return figure(*team); });
}

AdviceImportance LevelOf(double figure, double poorBelow, double fairBelow) {
    // A figure equal to a limit belongs to the better level. With limits of 0.24 and 0.26, 0.239
    // is HIGH, 0.24 and 0.259 are LOW, and 0.26 is OPTIMIZATION.
    if (figure < poorBelow) return ADVICE_IMPORTANCE_HIGH;
    return figure < fairBelow ? ADVICE_IMPORTANCE_LOW : ADVICE_IMPORTANCE_OPTIMIZATION;
}

AdviceImportance LevelOfEra(double era) {
    // Here a low figure is the good one, so the scale is reversed and a figure on a limit falls to
    // the worse level: 3.19 is OPTIMIZATION, 3.2 is LOW and 4.6 is HIGH.
    if (era < 3.2) return ADVICE_IMPORTANCE_OPTIMIZATION;
    return era < 4.6 ? ADVICE_IMPORTANCE_LOW : ADVICE_IMPORTANCE_HIGH;
}

}  // namespace

double getAverageRunsPerOut(const BaseballSeason& season) {
    const BaseballBatterList batters = season.allListBatters();
    // Outs are taken as at bats without a hit: 30 at bats with 8 hits make 22 outs, and 11 runs
    // created over them give 0.5 per out.
    const int outs = SumBy(batters, [](const auto& batter) { return batter->seasonAtBat - batter->seasonHits; });
    return Ratio(SumBy(batters, &BaseballBatter::SeasonRunsCreated), outs);
}

double getAverageRuns9Average(const BaseballSeason& season) {
    const BaseballPitcherList pitchers = season.allListPitchers();
    const double innings = SumBy(pitchers, &BaseballPitcher::seasonInningsPlayed);
    // Totals are divided by totals, so each inning weighs the same, unlike GetAverageOnList, where
    // each pitcher does. 450 runs in 900 innings are 0.5 per inning, which is then scaled up to a
    // match.
    return Ratio(SumBy(pitchers, &BaseballPitcher::seasonRuns), innings) * BaseballGameConsts::INNINGS_PER_MATCH;
}

double getTeamCareerBattingAverageAverage(const BaseballTeam& team) {
    return GetAverageOnList(team.listBatters, &BaseballBatter::Average);
}

double getTeamSeasonBattingAverageAverage(const BaseballTeam& team) {
    return GetAverageOnList(team.listBatters, &BaseballBatter::SeasonAverage);
}

double GetLineupSeasonOps(const BaseballTeam& team) {
    // Covers the batting lineup alone and feeds GetOpsTeamLevel, while GetSeasonOps takes the
    // whole roster and feeds the ranking of teams.
    return GetAverageOnList(team.BattingLineup(), &BaseballBatter::SeasonOps);
}

double GetSeasonOps(const BaseballTeam& team) {
    return GetAverageOnList(team.listBatters, &BaseballBatter::SeasonOps);
}

double getTeamCareerOpsAverage(const BaseballTeam& team) {
    return GetAverageOnList(team.listBatters, &BaseballBatter::CareerOps);
}

double GetTeamSeasonEraAverage(const BaseballTeam& team, bool onlyForStarters) {
    // The list chosen here may be a temporary, which lives until the call has returned;
    // GetAverageOnList keeps no reference to it.
    return GetAverageOnList(onlyForStarters ? team.ListStarters() : team.listPitchers, &BaseballPitcher::SeasonEra);
}

double getTeamCareerEraAverage(const BaseballTeam& team) {
    return GetAverageOnList(team.listPitchers, &BaseballPitcher::Era);
}

double GetTeamSeasonBullpenEraAverage(const BaseballTeam& team) {
    return GetAverageOnList(team.ListRelievers(), &BaseballPitcher::SeasonEra);
}

double GetTeamDefenseAverage(const BaseballTeam& team) {
    return team.TeamDefenseRating();
}

double GetTeamTotalRuns(const BaseballTeam& team) {
    // The figures are stored with the players, so the sum follows the present roster: a batter
    // brings his season's runs to whichever team lists him.
    return SumBy(team.listBatters, &BaseballBatter::seasonRuns);
}

double GetTeamTotalSteals(const BaseballTeam& team) {
    return SumBy(team.listBatters, &BaseballBatter::seasonSteals);
}

double GetTeamTotalHomeruns(const BaseballTeam& team) {
    return SumBy(team.listBatters, &BaseballBatter::seasonHomeruns);
}

double GetTeamRunsAllowed(const BaseballTeam& team) {
    return SumBy(team.listPitchers, &BaseballPitcher::seasonRuns);
}

BaseballTeamList GetSortedTeamsByBattingAverage(const BaseballSeason& season) {
    return HighestFirst(season, getTeamSeasonBattingAverageAverage);
}

BaseballTeamList GetSortedTeamsByRuns(const BaseballSeason& season) {
    return HighestFirst(season, GetTeamTotalRuns);
}

BaseballTeamList GetSortedTeamsBySteals(const BaseballSeason& season) {
    return HighestFirst(season, GetTeamTotalSteals);
}

BaseballTeamList GetSortedTeamsByHomeruns(const BaseballSeason& season) {
    return HighestFirst(season, GetTeamTotalHomeruns);
}

BaseballTeamList GetSortedTeamsByOps(const BaseballSeason& season) {
    return HighestFirst(season, GetSeasonOps);
}

BaseballTeamList GetSortedTeamsByDefense(const BaseballSeason& season) {
    return HighestFirst(season, GetTeamDefenseAverage);
}

BaseballTeamList GetSortedTeamsByPopularity(const BaseballSeason& season) {
    return ListExtensions::OrderByDescending(season.ListTeams, &BaseballTeam::popularity);
}

BaseballTeamList GetSortedTeamsByEra(const BaseballSeason& season) {
    // Starters alone count here, since GetSortedTeamsByBullpenEra ranks the relievers separately.
    return LowestFirst(season, [](const BaseballTeam& team) { return GetTeamSeasonEraAverage(team, true); });
}

BaseballTeamList GetSortedTeamsByBullpenEra(const BaseballSeason& season) {
    return LowestFirst(season, GetTeamSeasonBullpenEraAverage);
}

BaseballTeamList GetSortedTeamsByRunsAllowed(const BaseballSeason& season) {
    return LowestFirst(season, GetTeamRunsAllowed);
}

AdviceImportance GetBattingTeamLevel(const BaseballTeam& team) {
    // A roster too short to fill a lineup is not graded, and its batting raises no alarm whatever
    // its averages are. std::ssize gives a signed size, so the comparison does not mix signed and
    // unsigned numbers.
    if (std::ssize(team.listBatters) < BaseballGameConsts::BATTING_LINEUP_COUNT) return ADVICE_IMPORTANCE_OPTIMIZATION;
    return LevelOf(getTeamCareerBattingAverageAverage(team), 0.24, 0.26);
}

AdviceImportance GetPitchingTeamLevel(const BaseballTeam& team) {
    return LevelOfEra(GetTeamSeasonEraAverage(team, true));
}

AdviceImportance GetBullpenTeamLevel(const BaseballTeam& team) {
    return LevelOfEra(GetTeamSeasonBullpenEraAverage(team));
}

AdviceImportance GetOpsTeamLevel(const BaseballTeam& team) {
    return LevelOf(GetLineupSeasonOps(team), 0.6, 0.7);
}

AdviceImportance GetDefenseTeamLevel(const BaseballTeam& team) {
    return LevelOf(team.TeamDefenseRating(), 50, 60);
}

AdviceImportance GetPlatoonAdviceLevel(const BaseballTeam& team, const BaseballPitcher* pitcher) {
    // Counts the batters who hit from the pitcher's own side, leaving out switch hitters. Without
    // a pitcher nobody counts, so the level is OPTIMIZATION. Six such batters are still accepted
    // and the seventh makes it HIGH.
    const int sameHanded = SumBy(team.BattingLineup(), [pitcher](const auto& batter) {
        return pitcher && batter->hand == pitcher->hand && !batter->IsSwitchHitter;
    });
    return sameHanded > MAX_SAME_HANDED_BATTERS ? ADVICE_IMPORTANCE_HIGH : ADVICE_IMPORTANCE_OPTIMIZATION;
}

// Picks the part with the greatest level, so the values of AdviceImportance must rise from
// OPTIMIZATION through LOW to HIGH. Defense and platoon have levels of their own but take no part
// here.
AdviceType getAdviceType(const BaseballTeam& team, bool doesCoaching) {
    struct Part {
        AdviceType type;
        AdviceImportance level;
    };
    // The first of equally weak parts is named.
    const Part weakest = std::ranges::max(
        {Part{ADVICE_TYPE_AVG, GetBattingTeamLevel(team)}, Part{ADVICE_TYPE_ERA, GetPitchingTeamLevel(team)},
         Part{ADVICE_TYPE_BULLPEN, GetBullpenTeamLevel(team)}, Part{ADVICE_TYPE_OPS, GetOpsTeamLevel(team)}},
        {}, &Part::level);
    // With nothing to improve, all parts tie at OPTIMIZATION and the first, ADVICE_TYPE_AVG,
    // stands, unless the caller accepts coaching advice. The draft passes false and so turns to a
    // batter in that case.
    return doesCoaching && weakest.level == ADVICE_IMPORTANCE_OPTIMIZATION ? ADVICE_TYPE_COACHING : weakest.type;
}

}  // namespace torvek::BaseballStatsEngine
