// The league's leaders, the players whom the awards take, and the searches.
#include <algorithm>

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::BaseballStatsEngine {
namespace {

using ListExtensions::FirstOrDefault, ListExtensions::OrderBy, ListExtensions::OrderByDescending;
using ListExtensions::Take, ListExtensions::Where;
using Batter = BaseballBatter;
using Pitcher = BaseballPitcher;

constexpr int MIN_GAMES_FOR_BATTER_OF_MONTH = 11;
constexpr int MIN_AT_BATS_FOR_TITLE = 246;
constexpr double MIN_INNINGS_FOR_TITLE = 82;
constexpr int ALL_STAR_BATTERS = 9;
constexpr int ALL_STAR_STARTERS = 5;
constexpr int ALL_STAR_RELIEVERS = 4;
constexpr int MVP_FINALISTS = 4;

// A figure of 0 or less can win.
template <class Players, class Figure>
auto Highest(const Players& players, Figure figure) {
    // An empty list leaves the result to FirstOrDefault, so callers must be ready for a pointer to
    // nobody.
    return FirstOrDefault(OrderByDescending(players, figure));
}

template <class Figure>
std::shared_ptr<Pitcher> LowestAllowed(const BaseballSeason& season, Figure figure) {
    // A pitcher without innings has nothing to divide his runs by, so he is dropped before the
    // sort. Anything above zero is enough: one scoreless inning gives an ERA of 0, which leads.
    // The triple crown sets its own, higher bar.
    const auto hasPitched = [](const auto& pitcher) { return pitcher->seasonInningsPlayed > 0; };
    return FirstOrDefault(OrderBy(Where(season.allListPitchers(), hasPitched), figure));
}

// Works for batters and pitchers alike, but the figure must suit the kind of player: runs per out
// for batters, runs per nine innings for pitchers. Both are plain doubles, so the compiler does
// not catch a mix-up. The figure is captured by value, so the returned function may outlive this
// call.
auto VorpAgainst(double leagueRuns) {
    return [leagueRuns](const auto& player) { return player->GetSeasonVorp(leagueRuns); };
}

// Comparing the age test with the flag lets one function serve both groups. True keeps players up
// to and including the age limit, false keeps the older ones, so a player belongs to exactly one
// group.
auto InAgeGroup(bool forYoungPlayers) {
    return [forYoungPlayers](const auto& player) {
        return (player->age <= BaseballGameConsts::ALL_STAR_GAME_WM_FORMAT_AGE) == forYoungPlayers;
    };
}

template <class Players>
Players RunnersUp(const Players& ranking) {
    // The leader counts among the four taken and is then removed, which leaves places two to four.
    // A ranking of one player therefore gives an empty list, and an empty ranking must skip the
    // erase, which is undefined without an element.
    Players finalists = Take(ranking, MVP_FINALISTS);
    if (!finalists.empty()) finalists.erase(finalists.begin());
    return finalists;
}

template <class Players>
Players Search(const Players& players, int level, std::string_view query, const Refinements<Players>& refinements) {
    Players found = Where(players, [&](const auto& player) {
        // The name is lowered but the query is compared as it comes, so it has to arrive in lower
        // case to match. The query may stand anywhere in the name, and an empty one matches
        // everybody.
        return (level == ANY_LEVEL || player->playerLevel == level) &&
               StringExtensions::ToLower(player->name).find(query) != std::string::npos;
    });
    // Each refinement receives what the one before it returned, so their order matters as soon as
    // one of them sorts or shortens the list.
    for (const auto& refine : refinements) found = refine(found);
    return found;
}

}  // namespace

std::shared_ptr<Batter> GetBestBattingAveragePlayer(const BaseballSeason& season) {
    // No minimum of at bats applies here, so a batter who is one for one can lead with 1.000. The
    // batting title in getTripleCrownBatters does ask for a minimum.
    return Highest(season.allListBatters(), &Batter::SeasonAverage);
}

std::shared_ptr<Batter> GetBestRunsPlayer(const BaseballSeason& season) {
    return Highest(season.allListBatters(), &Batter::seasonRuns);
}

std::shared_ptr<Batter> GetBestHrPlayer(const BaseballSeason& season) {
    return Highest(season.allListBatters(), &Batter::seasonHomeruns);
}

std::shared_ptr<Batter> GetBestRbiPlayer(const BaseballSeason& season) {
    return Highest(season.allListBatters(), &Batter::seasonRbi);
}

std::shared_ptr<Batter> GetBestStealsPlayer(const BaseballSeason& season) {
    return Highest(season.allListBatters(), &Batter::seasonSteals);
}

std::shared_ptr<Pitcher> GetBestEraPlayer(const BaseballSeason& season) {
    return LowestAllowed(season, &Pitcher::SeasonEra);
}

std::shared_ptr<Pitcher> GetBestStrikeoutsPlayer(const BaseballSeason& season) {
    return Highest(season.allListPitchers(), &Pitcher::seasonStrikeouts);
}

std::shared_ptr<Pitcher> GetBestWhipPlayer(const BaseballSeason& season) {
    return LowestAllowed(season, &Pitcher::SeasonWhip);
}

std::shared_ptr<Pitcher> GetBestWinsPlayer(const BaseballSeason& season) {
    return Highest(season.allListPitchers(), &Pitcher::seasonWins);
}

std::shared_ptr<Pitcher> GetBestSavesPlayer(const BaseballSeason& season) {
    return Highest(season.allListPitchers(), &Pitcher::seasonSaves);
}

std::shared_ptr<Batter> GetBestBatterPlayerWeek(const BaseballSeason& season) {
    // Ranks by the single stored figure lastGameScore; nothing is added up over several games
    // here.
    return Highest(season.allListBatters(), &Batter::lastGameScore);
}

std::shared_ptr<Pitcher> GetBestPitcherPlayerWeek(const BaseballSeason& season) {
    return Highest(season.allListPitchers(), &Pitcher::lastGameScore);
}

std::shared_ptr<Batter> GetBatterOfMonth(const BaseballSeason& season) {
    // OPS is a rate, so a few good games could top the list without this bar. Ten games are too
    // few and eleven are enough; both the games and the OPS are the season's figures.
    const auto isRegular = [](const auto& batter) { return batter->seasonGames >= MIN_GAMES_FOR_BATTER_OF_MONTH; };
    return Highest(Where(season.allListBatters(), isRegular), &Batter::SeasonOps);
}

std::shared_ptr<Pitcher> GetPitcherOfMonth(const BaseballSeason& season) {
    // Relievers cannot win, but they do count in the league average that the starters are measured
    // against.
    return Highest(Where(season.allListPitchers(), &Pitcher::isStarter), VorpAgainst(getAverageRuns9Average(season)));
}

BaseballBatterList getAllStarBatters(const BaseballSeason& season, bool forYoungPlayers) {
    // Position plays no part: the nine with the most runs created are taken, whatever they play.
    const BaseballBatterList group = Where(season.allListBatters(), InAgeGroup(forYoungPlayers));
    return Take(OrderByDescending(group, &Batter::SeasonRunsCreated), ALL_STAR_BATTERS);
}

BaseballPitcherList getAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers) {
    BaseballPitcherList group = Where(season.allListPitchers(), InAgeGroup(forYoungPlayers));
    // The choice by quality starts comes first in the result and the bullpen choice is appended
    // behind it, so the list holds at most nine entries, five and then four.
    BaseballPitcherList staff = Take(OrderByDescending(group, &Pitcher::seasonQualityStartsCount), ALL_STAR_STARTERS);
    // The stable sort leaves pitchers whom the comparator holds equal in their earlier order, so
    // the cut after four does not vary between runs on the same list. It reorders group itself,
    // which is why group is not const.
    std::ranges::stable_sort(group, Pitcher::BULLPEN_ALL_STAR_COMPARATOR);
    for (const auto& reliever : Take(group, ALL_STAR_RELIEVERS)) staff.push_back(reliever);
    return staff;
}

std::shared_ptr<Batter> getBatterMvp(const BaseballSeason& season, double averageRunsPerOut) {
    return Highest(season.allListBatters(), VorpAgainst(averageRunsPerOut));
}

std::shared_ptr<Pitcher> getMvpPitcher(const BaseballSeason& season, double averageRuns9Average) {
    return Highest(season.allListPitchers(), VorpAgainst(averageRuns9Average));
}

std::shared_ptr<Pitcher> getCloserYear(const BaseballSeason& season, double averageRuns9Average) {
    // Whoever is not a starter competes, and VORP alone decides; saves are not looked at.
    const auto isReliever = [](const auto& pitcher) { return !pitcher->isStarter; };
    return Highest(Where(season.allListPitchers(), isReliever), VorpAgainst(averageRuns9Average));
}

BaseballBatterList getBatterMvpCandidates(const BaseballSeason& season) {
    return RunnersUp(OrderByDescending(season.allListBatters(), &Batter::SeasonRunsCreated));
}

BaseballPitcherList getPitcherMvpCandidates(const BaseballSeason& season, double averageRuns9Average) {
    // This is the ranking that getMvpPitcher takes its winner from, so the entry dropped by
    // RunnersUp is that winner, provided both calls get the same league average.
    return RunnersUp(OrderByDescending(season.allListPitchers(), VorpAgainst(averageRuns9Average)));
}

std::shared_ptr<Batter> GetBatterRookieOfTheYear(const BaseballSeason& season) {
    return Highest(GetFilteredListBatters(season, Batter::PLAYER_LEVEL_ROOKIE, {}), &Batter::SeasonRunsCreated);
}

std::shared_ptr<Pitcher> GetPitcherRookieOfTheYear(const BaseballSeason& season) {
    // Worked out once, before the search, because getAverageRuns9Average goes through all the
    // league's pitchers.
    const double leagueRuns = getAverageRuns9Average(season);
    return Highest(GetFilteredListPitchers(season, Pitcher::PLAYER_LEVEL_ROOKIE, {}, /*isStarter=*/true),
                   [leagueRuns](const auto& pitcher) { return pitcher->GetSeasonWar(leagueRuns); });
}

std::vector<Crown> getTripleCrownBatters(const BaseballSeason& season) {
    const auto isQualified = [](const auto& batter) { return batter->seasonAtBat >= MIN_AT_BATS_FOR_TITLE; };
    const auto byAverage = OrderByDescending(Where(season.allListBatters(), isQualified), &Batter::SeasonAverage);
    // Past this check the front of each sorted list exists, since the later lists hold the same
    // batters in another order.
    if (byAverage.empty()) return {};

    // Sorting the list already in order of average, and then picking home runs from the RBI order,
    // lets a tie fall to the leader of the earlier category wherever the sort keeps equals in
    // place. One batter may appear in all three entries, which is the triple crown.
    const auto byRbi = OrderByDescending(byAverage, &Batter::seasonRbi);
    return {{byAverage.front(), Batter::BATTER_TITLE_BATTING_TITLE},
            {byRbi.front(), Batter::BATTER_TITLE_RBI_TITLE},
            {Highest(byRbi, &Batter::seasonHomeruns), Batter::BATTER_TITLE_HR_TITLE}};
}

std::vector<Crown> getTripleCrownPitchers(const BaseballSeason& season) {
    // Exactly 82 innings qualify. The bar covers all three titles, so a pitcher with fewer innings
    // cannot take the strikeout title either, however many he has.
    const auto isQualified = [](const auto& pitcher) { return pitcher->seasonInningsPlayed >= MIN_INNINGS_FOR_TITLE; };
    const auto byEra = OrderBy(Where(season.allListPitchers(), isQualified), &Pitcher::SeasonEra);
    if (byEra.empty()) return {};

    const auto byWins = OrderByDescending(byEra, &Pitcher::seasonWins);
    return {{byEra.front(), Pitcher::PITCHER_TITLE_ERA_TITLE},
            {byWins.front(), Pitcher::PITCHER_TITLE_WINS_TITLE},
            {Highest(byWins, &Pitcher::seasonStrikeouts), Pitcher::PITCHER_TITLE_K_TITLE}};
}

TeamAndPlayer WithTeam(const BaseballSeason& season, const SportsPlayer& player) {
    // The player must be on one of this season's teams, because the pair cannot be built without a
    // team.
    return {Require(season.GetPlayerTeamById(player.id), "player's team"), player};
}

std::vector<TeamAndPlayer> WithTeams(const BaseballSeason& season, const PlayerList& players) {
    std::vector<TeamAndPlayer> pairs;
    // Each entry is dereferenced unchecked, so the list must not hold null pointers. The pairs
    // keep the order of the players.
    for (const auto& player : players) pairs.push_back(WithTeam(season, *player));
    return pairs;
}

BaseballBatterList GetFilteredListBatters(const BaseballSeason& season, int playerLevel, std::string_view searchQuery,
                                          const Refinements<BaseballBatterList>& listPredicates) {
    return Search(season.allListBatters(), playerLevel, searchQuery, listPredicates);
}

BaseballPitcherList GetFilteredListPitchers(const BaseballSeason& season, int playerLevel, std::string_view searchQuery,
                                            bool isStarter, const Refinements<BaseballPitcherList>& listPredicates) {
    // The role is matched before the search, and there is no value for both roles: a caller who
    // wants all pitchers has to ask twice.
    const auto hasRole = [isStarter](const auto& pitcher) { return pitcher->isStarter == isStarter; };
    return Search(Where(season.allListPitchers(), hasRole), playerLevel, searchQuery, listPredicates);
}

}  // namespace torvek::BaseballStatsEngine
