#pragma once

#include <memory>
#include <vector>

#include "engine/baseball/roster/BaseballTeam.h"

namespace torvek {
class BaseballSeason;
struct City;
}  // namespace torvek

// Makes the league of a new career, and players by the batch.
namespace torvek::BaseballGenerator {

// `playerTeam` has its identity and conference but no players, and the slot holds the coach's profile. The schedule,
// the affiliate, the colleges and the stadiums are saved here; the season and the profile are the caller's to save.
std::shared_ptr<BaseballSeason> createNewSeason(const std::shared_ptr<BaseballTeam>& playerTeam, bool isWomenLeague,
                                                bool useRandomRoster);

// The cities that fill three conferences of ten around the coach's team, the lowest conference first.
std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const BaseballTeam& playerTeam);

void generateDaysForSeason(BaseballSeason& season);

BaseballBatterList generateListBatters(int battersCount, int level);
BaseballPitcherList generateListPitchers(int pitchersCount, int level);  // the last third are starters

}  // namespace torvek::BaseballGenerator
