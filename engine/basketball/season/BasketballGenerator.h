#pragma once

#include <memory>
#include <vector>

namespace torvek {
class BasketballPlayer;
class BasketballSeason;
class BasketballTeam;
struct City;
}  // namespace torvek

// Makes the league of a new career, and players by the batch.
namespace torvek::BasketballGenerator {

// `playerTeam` has its identity and conference but no players, and the slot holds the coach's profile. The schedule,
// the farm team, the colleges and the stadiums are saved here; the season and the profile are the caller's to save.
std::shared_ptr<BasketballSeason> CreateNewSeason(const std::shared_ptr<BasketballTeam>& playerTeam,
                                                  bool useRandomRosters, bool isWomenLeague);

std::vector<std::shared_ptr<BasketballPlayer>> generateListPlayers(int count, int level);

void generateDaysForSeason(BasketballSeason& season);

// The west's cities and then the east's. The first 29 fill both conferences around the coach's team.
std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const BasketballTeam& playerTeam);

}  // namespace torvek::BasketballGenerator
