#include "apps/torvek-sim/SeasonReport.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

struct Timing {
    void Fields(serial::Visitor& field) {
        field("median", median);
        field("max", max);
    }

    double median = 0;
    double max = 0;
};

struct Report {
    void Fields(serial::Visitor& field) {
        field("year", year);
        field("champion", champion);
        field("teams", teams);
        field("games", games);
        field("errors", errors);
        field("dayMs", dayMs);
    }

    int year = 0;
    std::string champion;
    std::vector<TeamLine> teams;
    std::vector<GameLine> games;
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
    for (int day = 0; day < season.currentDay; ++day) {
        for (const auto& game : season.GamesOfDay(day)) {
            lines.push_back(
                {day, game->homeTeamId, game->visitorTeamId, game->getHomeTeamScore(), game->getVisitorTeamScore()});
        }
    }
    return lines;
}

Timing Summarise(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    const auto toHundredths = [](double value) { return std::round(value * 100) / 100; };
    return {toHundredths(milliseconds[milliseconds.size() / 2]), toHundredths(milliseconds.back())};
}

}  // namespace

std::string ReportSeason(ScheduledSeason& season, int errors, std::vector<double> dayMilliseconds) {
    const int year = Require(DataContainer::Instance().GetPlayer(), "coach profile").SeasonsCount;
    return JsonConverter::ToJson(Report{year, season.playoffsChampionTeamId, ListTeams(season), ListGames(season),
                                        errors, Summarise(std::move(dayMilliseconds))});
}

}  // namespace torvek
