#pragma once

#include <string>
#include <vector>

namespace torvek {

class ScheduledSeason;

// One line of JSON on a complete season: its champion, standings, rosters and games, and how long its days took.
std::string ReportSeason(ScheduledSeason& season, int errors, std::vector<double> dayMilliseconds);

}  // namespace torvek
