#pragma once

#include <string>
#include <vector>

namespace torvek {
class IPostmanEngine;
class Season;
class SportsTeam;
}  // namespace torvek

// What every sport's league asks of the franchise engines.
namespace torvek::FranchiseYear {

// Gives a new league its colleges and stadiums, and the coach his first challenge. "{0}" in a format is a team's name.
void Found(const Season& season, const std::vector<std::string>& stadiumNameFormats);

// The colleges' dates in the regular season.
void ManageColleges(int day, SportsTeam& playerTeam, IPostmanEngine& postmanEngine);

}  // namespace torvek::FranchiseYear
