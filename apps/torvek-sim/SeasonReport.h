#pragma once

#include <string>
#include <vector>

namespace torvek {

class ScheduledSeason;

struct SeasonReport {
    std::string line;     // one line of JSON: the champion, standings, rosters and games, and how long the days took
    std::string results;  // the same line with no timings, which differ from run to run
};

// Reads the season's games once, and both lines come from that reading: reading the days again would load them into the
// season's cache anew, and that changes how the next season plays.
SeasonReport ReportSeason(ScheduledSeason& season, int errors, std::vector<double> dayMilliseconds);

}  // namespace torvek
