/*
 * Builds the league of a new career in a fixed order: the season and its flags, the coach's team,
 * the computer teams drawn from shuffled cities, the free agents, the schedule, and last the minor
 * team and the founding of the franchise. Every team gets its roster through the same helper in
 * AddTeams. The batch generators at the end are independent of this and return players without
 * adding them to a team.
 */
#include "engine/baseball/season/BaseballGenerator.h"

#include <array>

#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/NewLeague.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/FranchiseYear.h"

namespace torvek::BaseballGenerator {
namespace {

constexpr std::array CONFERENCE_QUOTAS = {10, 10, 10};
constexpr float SHARE_OF_RELIEVERS = 0.66f;

std::string DrawLastName() {
    return ListExtensions::Sample(DataContainer::Instance().getListLastNames());
}

void AddTeams(BaseballSeason& season, const std::shared_ptr<BaseballTeam>& playerTeam) {
    DataContainer& data = DataContainer::Instance();
    const auto withRoster = [&](const std::shared_ptr<BaseballTeam>& team) {
        BaseballDataContainer& store = BaseballDataContainer::Instance();
        // The tables are fetched anew for each team, since a reference kept from an earlier one
        // would dangle after a reset.
        const BaseballBattersByCity& batters = store.getExistingBatters();
        const BaseballPitchersByCity& pitchers = store.getExistingPitchers();
        team->generateTeam(data.getListLastNames(), batters, pitchers, season.IsUsingRandomRoster);
        // Only a men's league sets the gender here; in a women's league the players stay as
        // generateTeam made them.
        if (!season.IsWomenLeague) team->SetGender(SportsPlayer::GENDER_MALE);
        return team;
    };

    // The coach's team goes in first, ahead of the computer teams.
    season.AddNewTeam(withRoster(playerTeam));
    const std::vector<City> cities = getShuffledListCities(data.getTeamData().listCities, *playerTeam);
    NewLeague::AddComputerTeams(season, *playerTeam, cities, [&](const City& city, const std::string& name) {
        return withRoster(std::make_shared<BaseballTeam>(city.name, name, city.color));
    });
}

}  // namespace

std::shared_ptr<BaseballSeason> createNewSeason(const std::shared_ptr<BaseballTeam>& playerTeam, bool isWomenLeague,
                                                bool useRandomRoster) {
    Require(playerTeam, "coach's team");
    const auto season = std::make_shared<BaseballSeason>();
    season->startSeason();
    // Both flags must be set before AddTeams, which reads them while it fills the rosters.
    season->IsWomenLeague = isWomenLeague;
    season->IsUsingRandomRoster = useRandomRoster;

    AddTeams(*season, playerTeam);
    season->getFreeAgentsTeam();
    // Comes after AddTeams, so that the season has its teams when the days are made.
    generateDaysForSeason(*season);

    DataContainer::Instance().getMinorTeam<BaseballMinorTeam>();
    DataContainer::Instance().saveMinorTeam();
    FranchiseYear::Found(*season, {"{0} Park", "{0} Stadium", "{0} Field"});
    return season;
}

std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const BaseballTeam& playerTeam) {
    return NewLeague::DrawCities(listCities, playerTeam, CONFERENCE_QUOTAS);
}

void generateDaysForSeason(BaseballSeason& season) {
    season.generateDaysForSeason(season.daysInSeason());
}

// A count of zero or less gives an empty list.
BaseballBatterList generateListBatters(int battersCount, int level) {
    BaseballBatterList batters;
    for (int i = 0; i < battersCount; ++i) {
        const std::string name = DrawLastName();
        const std::string_view position = ListExtensions::Sample(BaseballBatter::POSITIONS);
        batters.push_back(BaseballBatter::generateBatter(name, position, level, BaseballPlayer::COEFF_BY_LEVEL));
    }
    return batters;
}

BaseballPitcherList generateListPitchers(int pitchersCount, int level) {
    BaseballPitcherList pitchers;
    for (int i = 0; i < pitchersCount; ++i) {
        // The relievers come first. Of 12 pitchers, 0.66 * 12 = 7.92, so indexes 0 to 7 are
        // relievers and 8 to 11 are starters. A batch of one or two has no starter.
        const bool isStarter = SHARE_OF_RELIEVERS * static_cast<float>(pitchersCount) < static_cast<float>(i);
        pitchers.push_back(
            BaseballPitcher::generatePitcher(DrawLastName(), level, isStarter, BaseballPlayer::COEFF_BY_LEVEL));
    }
    return pitchers;
}

}  // namespace torvek::BaseballGenerator
