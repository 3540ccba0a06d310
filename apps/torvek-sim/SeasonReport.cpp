/*
 * Copies a season's standings, rosters, games and league totals into plain structs and turns them
 * into JSON twice, first with the day timings at zero and then with them filled in. Each struct's
 * Fields method pairs its members with their JSON names. The lists keep the order in which the
 * season hands out its teams, players, days and games, so a change of that order changes the text
 * too. Baseball alone gets league figures; for another sport that map stays empty.
 */
#include "apps/torvek-sim/SeasonReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

// ListTeams fills the members by position, so their order of declaration matters: two integers
// swapped here would still compile and report wins as losses. The player ids are added afterwards.
struct TeamLine {
    void Fields(serial::Visitor& field) {
        field("id", id);
        field("conference", conference);
        field("wins", wins);
        field("losses", losses);
        field("elo", elo);
        field("players", players);
    }

    std::string id;
    int conference = 0;
    int wins = 0;
    int losses = 0;
    int elo = 0;
    std::vector<std::string> players;
};

// Filled by position in ListGames, the home side before the visitor. Days count from 0.
struct GameLine {
    void Fields(serial::Visitor& field) {
        field("day", day);
        field("home", home);
        field("visitor", visitor);
        field("homeScore", homeScore);
        field("visitorScore", visitorScore);
    }

    int day = 0;
    std::string home;
    std::string visitor;
    int homeScore = 0;
    int visitorScore = 0;
};

// Milliseconds, rounded to hundredths. Both stay 0 when no day was timed.
struct Timing {
    void Fields(serial::Visitor& field) {
        field("median", median);
        field("max", max);
    }

    double median = 0;
    double max = 0;
};

// What a sport measures of its league, by name. Baseball's batters and pitchers count the same events twice, once
// from either side, so the pairs of totals tell whether a game lost any.
using LeagueFigures = OrderedMap<std::string, double>;

// ReportSeason fills the members by position up to the errors, and leaves dayMs at its zeros until
// the first text is made.
struct Report {
    void Fields(serial::Visitor& field) {
        field("year", year);
        field("champion", champion);
        field("teams", teams);
        field("games", games);
        field("league", league);
        field("errors", errors);
        field("dayMs", dayMs);
    }

    int year = 0;
    std::string champion;
    std::vector<TeamLine> teams;
    std::vector<GameLine> games;
    LeagueFigures league;
    int errors = 0;
    Timing dayMs;
};

std::vector<TeamLine> ListTeams(const Season& season) {
    std::vector<TeamLine> lines;
    for (const auto& team : season.Teams()) {
        const SportsTeamStats& record = Require(season.getTeamStatsById(team->id), "standings record");
        lines.push_back({team->id, team->conference, record.wins, record.loses, team->elo});
        for (const auto& player : team->Roster()) lines.back().players.push_back(player->id);
    }
    return lines;
}

std::vector<GameLine> ListGames(ScheduledSeason& season) {
    std::vector<GameLine> lines;
    // The current day itself is left out: with currentDay at 3, the games of days 0, 1 and 2 are
    // listed.
    for (int day = 0; day < season.currentDay; ++day) {
        for (const auto& game : season.GamesOfDay(day)) {
            lines.push_back(
                {day, game->homeTeamId, game->visitorTeamId, game->getHomeTeamScore(), game->getVisitorTeamScore()});
        }
    }
    return lines;
}

// Adds up the season's counts over its batters and then its pitchers. The sums are doubles, so
// that hits / atBats is no whole-number division.
LeagueFigures MeasureBaseball(const BaseballSeason& season) {
    double atBats = 0, hits = 0, batterRuns = 0, batterHomeruns = 0, batterWalks = 0, batterStrikeouts = 0;
    for (const auto& batter : season.allListBatters()) {
        atBats += batter->seasonAtBat;
        hits += batter->seasonHits;
        batterRuns += batter->seasonRuns;
        batterHomeruns += batter->seasonHomeruns;
        batterWalks += batter->seasonWalks;
        batterStrikeouts += batter->seasonStrikeouts;
    }
    double hitsAllowed = 0, runsAllowed = 0, homerunsAllowed = 0, walksAllowed = 0, strikeouts = 0;
    for (const auto& pitcher : season.allListPitchers()) {
        hitsAllowed += pitcher->seasonHits;
        // Pitchers keep their unearned runs apart, so both counts are needed to set against the
        // batters' runs: 60 and 5 make 65 allowed.
        runsAllowed += pitcher->seasonRuns + pitcher->seasonNotEarnedRuns;
        homerunsAllowed += pitcher->seasonHomeruns;
        walksAllowed += pitcher->seasonWalks;
        strikeouts += pitcher->seasonStrikeouts;
    }
    // Keeps three decimals: 0.26149 becomes 261.49, rounds to 261 and comes out as 0.261.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    double careerAverages = 0;
    for (const auto& team : season.ListTeams)
        careerAverages += BaseballStatsEngine::getTeamCareerBattingAverageAverage(*team);
    // With no at bats the average is 0, since 0 / 0 would give no number. The career average is a
    // plain mean over the teams, each weighing the same.
    return {{"battingAverage", rounded(atBats > 0 ? hits / atBats : 0)},
            {"careerAverage", rounded(careerAverages / static_cast<double>(season.ListTeams.size()))},
            {"balanceLevel", season.shouldBalancePitching},
            {"hits", hits},
            {"hitsAllowed", hitsAllowed},
            {"runs", batterRuns},
            {"runsAllowed", runsAllowed},
            {"homeruns", batterHomeruns},
            {"homerunsAllowed", homerunsAllowed},
            {"walks", batterWalks},
            {"walksAllowed", walksAllowed},
            {"strikeouts", batterStrikeouts},
            {"strikeoutsPitched", strikeouts}};
}

// The season's own type tells the sport: the cast gives null for a season that is not baseball's.
LeagueFigures Measure(const Season& season) {
    const auto* baseball = dynamic_cast<const BaseballSeason*>(&season);
    return baseball ? MeasureBaseball(*baseball) : LeagueFigures();
}

// Takes its own copy, since it sorts it. An even count gives the upper of the two middle values:
// 4, 1, 3, 2 sorts to 1, 2, 3, 4, and index 2 holds 3. The empty list must be turned away first,
// as it has no last element.
Timing Summarise(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    const auto toHundredths = [](double value) { return std::round(value * 100) / 100; };
    return {toHundredths(milliseconds[milliseconds.size() / 2]), toHundredths(milliseconds.back())};
}

}  // namespace

SeasonReport ReportSeason(ScheduledSeason& season, int errors, std::vector<double> dayMilliseconds) {
    // The year is the coach's season count, so a report needs a loaded coach as well as a season.
    const int year = Require(DataContainer::Instance().GetPlayer(), "coach profile").SeasonsCount;
    Report report{year, season.playoffsChampionTeamId, ListTeams(season), ListGames(season), Measure(season), errors};
    // Written before the timings are set, so that runs with equal results give equal text here.
    // The error count is part of both lines.
    std::string results = JsonConverter::ToJson(report);
    report.dayMs = Summarise(std::move(dayMilliseconds));
    return {JsonConverter::ToJson(report), std::move(results)};
}

}  // namespace torvek
