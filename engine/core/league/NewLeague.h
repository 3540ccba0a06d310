#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/model/TeamData.h"

namespace torvek {
class Season;
class SportsTeam;
}  // namespace torvek

// Where the computer's clubs of a new league come from, and the games of a new schedule.
namespace torvek::NewLeague {

inline constexpr int COMPUTER_TEAMS_COUNT = 29;

// Random cities other than the coach's, conference after conference. `quotas` gives each conference's size, the coach's
// team included; the list ends at a conference that cannot be filled.
std::vector<City> DrawCities(std::vector<City> cities, const SportsTeam& playerTeam, std::span<const int> quotas);

// Adds a club in each of the first 29 cities, with a name, logo and coach of its own: none takes the coach team's name
// or wears its logo. `makeTeam` gives it its roster.
void AddComputerTeams(
    Season& season, const SportsTeam& playerTeam, const std::vector<City>& cities,
    const std::function<std::shared_ptr<SportsTeam>(const City& city, const std::string& name)>& makeTeam);

// Every team against another, at random: the home team's id, then the visitor's. An odd one out rests.
std::vector<std::pair<std::string, std::string>> DrawPairings(std::vector<std::string> teamIds);

}  // namespace torvek::NewLeague
