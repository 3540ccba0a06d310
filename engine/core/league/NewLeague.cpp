/*
 * Draws the random parts of a new league. DrawCities picks the cities by conference, and
 * AddComputerTeams turns such a list into clubs and adds them to the season, pairing cities and
 * names by position. DrawPairings shuffles team ids into games.
 */
#include "engine/core/league/NewLeague.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/StringExtensions.h"

namespace torvek::NewLeague {

// The list is taken by value, so shuffling it leaves the caller's order alone.
std::vector<City> DrawCities(std::vector<City> cities, const SportsTeam& playerTeam, std::span<const int> quotas) {
    ListExtensions::Shuffle(cities);

    std::vector<City> drawn;
    for (int conference = 0; conference < std::ssize(quotas); ++conference) {
        // The coach's team fills one place of its conference. Quotas of 15 and 15 with the coach
        // in conference 0 leave 14 and 15 cities, together the 29 that AddComputerTeams needs.
        int missing = quotas[conference] - (conference == playerTeam.conference ? 1 : 0);
        for (const City& city : cities) {
            if (missing == 0) break;
            if (city.conference != conference || city.name == playerTeam.city) continue;
            drawn.push_back(city);
            --missing;
        }
        // The cities found so far stay in the result, so a shortage shows as a list that is too
        // short.
        if (missing > 0) break;
    }
    return drawn;
}

void AddComputerTeams(
    Season& season, const SportsTeam& playerTeam, const std::vector<City>& cities,
    const std::function<std::shared_ptr<SportsTeam>(const City& city, const std::string& name)>& makeTeam) {
    DataContainer& data = DataContainer::Instance();
    const TeamData& teamData = data.getTeamData();

    std::vector<std::string> names = teamData.getListTeamNames();
    std::erase_if(names,
                  [&](const std::string& name) { return StringExtensions::EqualsIgnoreCase(name, playerTeam.name); });
    ListExtensions::Shuffle(names);
    // The club whose logo the coach took goes too, so that no two teams look alike. It is dropped after the shuffle:
    // a league whose coach wears no computer team's logo is drawn as it always was.
    std::erase_if(names,
                  [&](const std::string& name) { return teamData.getLogoFromTeamName(name) == playerTeam.logo; });
    // Checked before the first club is made, so a shortage leaves the season without a partial set
    // of teams. Cities or names beyond the 29th are ignored.
    if (std::ssize(cities) < COMPUTER_TEAMS_COUNT || std::ssize(names) < COMPUTER_TEAMS_COUNT) {
        throw std::runtime_error("There are too few cities or team names for a league");
    }

    for (int i = 0; i < COMPUTER_TEAMS_COUNT; ++i) {
        const auto team = makeTeam(cities[i], names[i]);
        team->logo = teamData.getLogoFromTeamName(names[i]);
        team->conference = cities[i].conference;
        team->coachName = ListExtensions::Sample(data.getListLastNames());
        // Added last, when logo, conference and coach are already set.
        season.AddNewTeam(team);
    }
}

std::vector<std::pair<std::string, std::string>> DrawPairings(std::vector<std::string> teamIds) {
    ListExtensions::Shuffle(teamIds);
    std::vector<std::pair<std::string, std::string>> pairings;
    // Adding 1 on the left keeps an empty list from wrapping around, as size() - 1 would. Five ids
    // give the pairs 0-1 and 2-3, and the fifth rests.
    for (std::size_t home = 0; home + 1 < teamIds.size(); home += 2)
        pairings.emplace_back(teamIds[home], teamIds[home + 1]);
    return pairings;
}

}  // namespace torvek::NewLeague
