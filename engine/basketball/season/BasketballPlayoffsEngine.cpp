/*
 * Runs the playoffs from CurrentPlayoffsStep, which selects the round's team list and win target
 * in ROUNDS. A list is read as consecutive pairs, one pair to a series, and a scheduled day holds
 * one game for each series still open. When none is open, the winners are shuffled into the next
 * round's list and the step advances. StartPlayoffs fills the first list and then enters this same
 * path, so the step must already be Wildcard for its first day to be scheduled.
 */
#include "engine/basketball/season/BasketballPlayoffsEngine.h"

#include <array>
#include <utility>

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::BasketballPlayoffsEngine {
namespace {

using Step = BasketballSeason::PlayoffsStep;

constexpr int TEAMS_PER_CONFERENCE = 8;

struct Round {
    std::vector<std::string> BasketballSeason::*teamIds;
    int winsRequired;
};

// The rows follow PlayoffsStep from Wildcard to Finale, because RoundIndex counts from Wildcard.
// Three wins decide a best of five, four a best of seven.
constexpr std::array<Round, 4> ROUNDS = {{
    {&BasketballSeason::ListPlayoffsWildcardTeamIds, 3},
    {&BasketballSeason::ListPlayoffsFirstRoundTeamIds, 4},
    {&BasketballSeason::ListPlayoffsSecondRoundTeamIds, 4},
    {&BasketballSeason::listPlayoffsFinaleTeamIds, 4},
}};

// Wildcard gives 0 and Finale 3. Finished gives 4 and None wraps round to a huge unsigned value,
// so both lie outside ROUNDS: at() throws on them and the scheduling loop does not run.
std::size_t RoundIndex(const BasketballSeason& season) {
    return static_cast<std::size_t>(season.CurrentPlayoffsStep) - static_cast<std::size_t>(Step::Wildcard);
}

// Null when every series of the round is decided.
std::shared_ptr<BasketballGameDay> NextDayOfRound(const BasketballSeason& season) {
    const Round& round = ROUNDS.at(RoundIndex(season));
    const std::vector<std::string>& teamIds = season.*round.teamIds;

    std::shared_ptr<BasketballGameDay> gameDay;
    for (std::size_t first = 0; first < teamIds.size(); first += 2) {
        // The at() call makes a list with an odd number of teams throw instead of reading past its
        // end.
        gameDay = CreatePlayoffsSeriesGameIfNeeded(season, teamIds[first], teamIds.at(first + 1), round.winsRequired,
                                                   gameDay);
    }
    return gameDay;
}

}  // namespace

void StartPlayoffs(BasketballSeason& season) {
    const StandingsCalculator<BasketballTeam> standings(season.ListTeams, season.ListTeamsStats);
    season.listPlayoffsTeamIds.clear();
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        Teams qualified = GetBestTeamsInConference(standings.listTeams, conference);
        // Each conference is shuffled before the two are joined, so with eight teams from each,
        // the first round's pairs stay within a conference. Later rounds shuffle all the winners
        // together.
        ListExtensions::Shuffle(qualified);
        for (const auto& team : qualified) season.listPlayoffsTeamIds.push_back(team->id);
    }
    season.ListPlayoffsWildcardTeamIds = season.listPlayoffsTeamIds;
    CheckIfPlayoffsDayIsNeeded(season);
}

// The teams must come in best first: the filter keeps their order and the first eight members are
// taken.
Teams GetBestTeamsInConference(const Teams& listSortedTeams, int conference) {
    const auto isMember = [conference](const auto& team) { return team->conference == conference; };
    return ListExtensions::Take(ListExtensions::Where(listSortedTeams, isMember), TEAMS_PER_CONFERENCE);
}

int WinsRequired(const BasketballSeason& season) {
    return ROUNDS.at(RoundIndex(season)).winsRequired;
}

void CheckIfPlayoffsDayIsNeeded(BasketballSeason& season) {
    while (RoundIndex(season) < ROUNDS.size()) {
        if (const auto gameDay = NextDayOfRound(season)) return season.AddGameDay(gameDay);

        if (season.CurrentPlayoffsStep == Step::Finale) {
            season.FinishPlayoffs();
        } else {
            // This must come before StartNextPlayoffsStep, since it finds both the closing round's
            // list and the next one from the current step.
            AddTeamForNextPlayoffsRound(season);
        }
        season.StartNextPlayoffsStep();
    }
}

// The first team hosts every game of a series.
std::shared_ptr<BasketballGameDay> CreatePlayoffsSeriesGameIfNeeded(const BasketballSeason& season,
                                                                    const std::string& firstTeamId,
                                                                    const std::string& secondTeamId, int winsRequired,
                                                                    std::shared_ptr<BasketballGameDay> gameDay) {
    if (PlayoffSeries::IsOver(season, firstTeamId, secondTeamId, winsRequired)) return gameDay;
    if (!gameDay) gameDay = std::make_shared<BasketballGameDay>();
    gameDay->AddGameScore(std::make_shared<BasketballGameScore>(firstTeamId, secondTeamId));
    return gameDay;
}

void AddTeamForNextPlayoffsRound(BasketballSeason& season) {
    const std::size_t round = RoundIndex(season);
    // In the final, round + 1 is 4, so at() throws before any list has changed.
    std::vector<std::string>& winners = season.*ROUNDS.at(round + 1).teamIds;
    winners = PlayoffSeries::CloseRound(season, season.*ROUNDS.at(round).teamIds);
    ListExtensions::Shuffle(winners);
}

void GeneratePlayoffsFinale(BasketballSeason& season) {
    const auto gameDay = std::make_shared<BasketballGameDay>();
    // With fewer than two finalists at() throws before the day is added to the schedule.
    gameDay->AddGameScore(std::make_shared<BasketballGameScore>(season.listPlayoffsFinaleTeamIds.at(0),
                                                                season.listPlayoffsFinaleTeamIds.at(1)));
    season.AddGameDay(gameDay);
}

}  // namespace torvek::BasketballPlayoffsEngine
