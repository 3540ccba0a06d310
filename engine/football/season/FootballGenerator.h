#pragma once

#include <memory>
#include <vector>

#include "engine/football/roster/FootballTeam.h"

namespace torvek {
class FootballSeason;
struct City;
}  // namespace torvek

// Makes the league of a new career, and players by the batch.
namespace torvek::FootballGenerator {

// `playerTeam` has its identity and conference but no players, and the slot holds the coach's profile. The schedule,
// the farm team, the colleges and the stadiums are saved here; the season and the profile are the caller's to save.
std::shared_ptr<FootballSeason> createNewSeason(const std::shared_ptr<FootballTeam>& playerTeam, bool useRandomRosters);

// The 29 cities that fill two conferences of fifteen around the coach's team, conference 0 first.
std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const FootballTeam& playerTeam);

void generateDaysForSeason(FootballSeason& season);

// Players of any used position; rookies (level 0) come with a potential.
FootballPlayerList generateListPlayers(int count, int level);

}  // namespace torvek::FootballGenerator
