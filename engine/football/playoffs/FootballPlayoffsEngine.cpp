/*
 * Runs the knockout rounds from the seeding to the end of the finale. All state lives in the
 * season: the current step and one list of team ids per round, in which neighbours play each other
 * and the first of a pair hosts. StartPlayoffs fills the first list, and
 * CheckIfPlayoffsDayIsNeeded then either adds a day for the undecided pairs or closes the round
 * and moves on.
 */
#include "engine/football/playoffs/FootballPlayoffsEngine.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/league/PlayoffSeries.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/match/FootballGameDay.h"
#include "engine/football/season/FootballSeason.h"

namespace torvek::FootballPlayoffsEngine {
namespace {

using Step = FootballSeason::PlayoffsStep;

constexpr std::array CONFERENCES = {0, 1};
constexpr std::size_t TEAMS_PER_CONFERENCE = 4;
constexpr int WINS_REQUIRED = 1;

// Counts rounds from 0 at FirstRound. An earlier step would wrap around, so callers must be inside
// the playoffs.
std::size_t RoundIndex(const FootballSeason& season) {
    return static_cast<std::size_t>(season.CurrentPlayoffsStep) - static_cast<std::size_t>(Step::FirstRound);
}

// The first round's ids, then the second's, then the finalists'.
template <class League>
auto& RoundTeamIds(League& season, std::size_t round) {
    // The template serves constant and mutable seasons alike. Every round past the second means
    // the finalists.
    if (round == 0) return season.listPlayoffsTeamIds;
    return round == 1 ? season.listPlayoffsSecondRoundTeamIds : season.listPlayoffsFinaleTeamIds;
}

// Null when every game of the round is decided.
std::shared_ptr<FootballGameDay> NextDayOfRound(const FootballSeason& season) {
    const std::vector<std::string>& ids = RoundTeamIds(season, RoundIndex(season));
    std::shared_ptr<FootballGameDay> gameDay;
    // The day is passed along so that all undecided pairs share it. An id without a partner is
    // left out.
    for (std::size_t first = 0; first + 1 < ids.size(); first += 2) {
        gameDay = CreatePlayoffsSeriesGameIfNeeded(season, ids[first], ids[first + 1], WINS_REQUIRED, gameDay);
    }
    return gameDay;
}

}  // namespace

void StartPlayoffs(FootballSeason& season) {
    const StandingsCalculator<FootballTeam> standings(season.listTeams, season.listTeamsStats);
    std::vector<std::string> seeded;
    for (const int conference : CONFERENCES) {
        const FootballTeamList best = GetBestTeamsInConference(standings.listTeams, conference);
        // Guards the access to the fourth team below. Nothing has been written to the season yet
        // when this throws.
        if (best.size() < TEAMS_PER_CONFERENCE) throw std::runtime_error("There are too few teams for the playoffs");
        // The best hosts the fourth, the second the third.
        for (const std::size_t seed : {0, 3, 1, 2}) seeded.push_back(best[seed]->id);
    }
    season.listPlayoffsTeamIds = seeded;
    CheckIfPlayoffsDayIsNeeded(season);
}

// Expects the list sorted best first and keeps that order. A small conference gives fewer teams,
// which the caller has to check.
FootballTeamList GetBestTeamsInConference(const FootballTeamList& listSortedTeams, int conference) {
    const auto isMember = [conference](const auto& team) { return team->conference == conference; };
    return ListExtensions::Take(ListExtensions::Where(listSortedTeams, isMember), TEAMS_PER_CONFERENCE);
}

void CheckIfPlayoffsDayIsNeeded(FootballSeason& season) {
    // Loops so that closing a round also schedules the first day of the next one within the same
    // call.
    while (season.CurrentPlayoffsStep >= Step::FirstRound && season.CurrentPlayoffsStep <= Step::Finale) {
        if (const auto gameDay = NextDayOfRound(season)) return season.AddNewGameDay(gameDay);

        if (season.CurrentPlayoffsStep == Step::Finale) {
            season.StartNextPlayoffsStep();
            season.FinishPlayoffs();
            return;
        }
        // Must come before the step advances, because it works out from the current step which
        // round to close.
        AddTeamForNextPlayoffsRound(season);
        season.StartNextPlayoffsStep();
    }
}

std::shared_ptr<FootballGameDay> CreatePlayoffsSeriesGameIfNeeded(const FootballSeason& season,
                                                                  const std::string& firstTeamId,
                                                                  const std::string& secondTeamId, int winsRequired,
                                                                  std::shared_ptr<FootballGameDay> gameDay) {
    // A decided pair hands back the day it was given, which may still be null.
    if (PlayoffSeries::IsOver(season, firstTeamId, secondTeamId, winsRequired)) return gameDay;
    if (!gameDay) gameDay = std::make_shared<FootballGameDay>();
    gameDay->addGameScore(std::make_shared<FootballGameScore>(firstTeamId, secondTeamId));
    return gameDay;
}

void AddTeamForNextPlayoffsRound(FootballSeason& season) {
    // Capped so that the list after it is at most that of the finalists.
    const std::size_t round = std::min<std::size_t>(RoundIndex(season), 1);
    std::vector<std::string>& next = RoundTeamIds(season, round + 1);
    next = PlayoffSeries::CloseRound(season, RoundTeamIds(season, round));
    // Pairs and hosts follow from the order, so this draws them anew, across conferences.
    ListExtensions::Shuffle(next);
}

void GeneratePlayoffsFinale(FootballSeason& season) {
    const std::vector<std::string>& finalists = season.listPlayoffsFinaleTeamIds;
    const auto gameDay = std::make_shared<FootballGameDay>();
    // With fewer than two finalists this throws before the season gets the day.
    gameDay->addGameScore(std::make_shared<FootballGameScore>(finalists.at(0), finalists.at(1)));
    season.AddNewGameDay(gameDay);
}

}  // namespace torvek::FootballPlayoffsEngine
