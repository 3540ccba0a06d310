#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/model/Lists.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/model/SportsTeamStats.h"
#include "platform/OrderedMap.h"

namespace torvek {

// The standings: conference after conference as they first appear, each from the best record down.
// There is no tie-break on purpose: equal teams keep the order in which they were given.
template <class Team = SportsTeam>
class StandingsCalculator {
public:
    using Teams = std::vector<std::shared_ptr<Team>>;

    StandingsCalculator(const Teams& teams, TeamStatsList stats) : listTeamsStats(std::move(stats)) {
        for (const auto& record : listTeamsStats) mapTeamsStats.emplace(record->teamId, record);

        OrderedMap<int, std::vector<Line>> conferences;
        for (const auto& team : teams) {
            conferences[team->conference].push_back({team, getStatsByPosition(team->id)->percentage()});
        }
        for (auto conference = conferences.begin(); conference != conferences.end(); ++conference) {
            std::ranges::stable_sort(conference.value(), std::ranges::greater(), &Line::percentage);
            for (const Line& line : conference.value()) listTeams.push_back(line.team);
        }
    }

    // The rank within its conference, from 1, of each of the teams asked for.
    static std::vector<int> GetRankingOfTeams(const Teams& teams, const TeamStatsList& listTeamStats,
                                              const std::vector<std::string>& teamIds, int teamsPerConference) {
        StandingsCalculator standings(teams, listTeamStats);
        standings.TeamsPerConference = teamsPerConference;
        std::vector<int> ranks;
        for (const std::string& teamId : teamIds) ranks.push_back(standings.RankInConference(teamId));
        return ranks;
    }

    const std::shared_ptr<Team>& getItem(int position) const { return listTeams.at(position); }
    const std::shared_ptr<SportsTeamStats>& getStatsByPosition(const std::string& teamId) const {
        return mapTeamsStats.at(teamId);
    }

    int RankInConference(const std::string& teamId) const {
        const auto team = std::ranges::find(listTeams, teamId, &Team::id);
        if (team == listTeams.end()) throw std::out_of_range("No team in the standings has the id " + teamId);
        const auto leader = std::ranges::find(listTeams, (*team)->conference, &Team::conference);
        return static_cast<int>(team - leader) + 1;
    }

    Teams listTeams;
    TeamStatsList listTeamsStats;
    int TeamsPerConference = 15;  // for those who lay the standings out

private:
    struct Line {
        std::shared_ptr<Team> team;
        double percentage;
    };

    OrderedMap<std::string, std::shared_ptr<SportsTeamStats>> mapTeamsStats;
};

}  // namespace torvek
