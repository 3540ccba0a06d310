/*
 * Builds a new career's league in a fixed order: the season and its flags, the teams, the
 * schedule, then the farm team, the stadiums and the opening message. AddTeams reads the flags and
 * the schedule is drawn from the teams' ids, so neither step can move ahead of what it reads.
 * Batches of players are generated separately, without a season.
 */
#include "engine/basketball/season/BasketballGenerator.h"

#include <array>

#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/NewLeague.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/FranchiseYear.h"

namespace torvek::BasketballGenerator {
namespace {

// The east is in effect unbounded: a league takes only as many cities as it needs.
constexpr std::array CONFERENCE_QUOTAS = {15, 115};

void AddTeams(BasketballSeason& season, const std::shared_ptr<BasketballTeam>& playerTeam) {
    DataContainer& data = DataContainer::Instance();
    const BasketballRostersByCity nobody;
    // Only the chosen branch is evaluated, so a league with random rosters does not load the table
    // of known players here.
    const BasketballRostersByCity& existingPlayers =
        season.IsUsingRandomRoster ? nobody : BasketballDataContainer::Instance().getExistingPlayers();

    playerTeam->GenerateTeam(data.getListLastNames(), existingPlayers);
    // The coach's team is added before the computer teams because ListTeams keeps it at the front.
    season.AddNewTeam(playerTeam);

    const std::vector<City> cities = getShuffledListCities(data.getTeamData().listCities, *playerTeam);
    NewLeague::AddComputerTeams(season, *playerTeam, cities, [&](const City& city, const std::string& name) {
        const auto team = std::make_shared<BasketballTeam>(city.name, name, city.color);
        team->GenerateTeam(data.getListLastNames(), existingPlayers);
        return team;
    });

    // The result is not used; the call makes sure that the season has its free agents' team.
    season.GetFreeAgentsTeam();
    if (season.IsWomenLeague) return;
    for (const auto& team : season.ListTeams) team->SetGender(SportsPlayer::GENDER_MALE);
}

void FoundFranchise(const BasketballSeason& season, const BasketballTeam& playerTeam) {
    DataContainer& data = DataContainer::Instance();
    data.getMinorTeam<BasketballMinorTeam>();
    data.saveMinorTeam();
    FranchiseYear::Found(season, {"{0} Stadium"});
    data.GetPostmanEngine().sendTutorialMessage(playerTeam, data.getListLastNames());
}

}  // namespace

std::shared_ptr<BasketballSeason> CreateNewSeason(const std::shared_ptr<BasketballTeam>& playerTeam,
                                                  bool useRandomRosters, bool isWomenLeague) {
    const BasketballTeam& coachTeam = Require(playerTeam, "coach's team");
    const auto season = std::make_shared<BasketballSeason>();
    season->startSeason();
    season->IsWomenLeague = isWomenLeague;
    season->IsUsingRandomRoster = useRandomRosters;

    // The teams must be complete before the schedule: getListTeamIds keeps the list it builds for
    // the first draw, so a team added later would be missing from the pairings.
    AddTeams(*season, playerTeam);
    generateDaysForSeason(*season);
    FoundFranchise(*season, coachTeam);
    return season;
}

// Each name and position is drawn on its own, so a batch can repeat names and leave positions out.
// A count of zero or less gives an empty list.
BasketballPlayerList generateListPlayers(int count, int level) {
    BasketballPlayerList players;
    for (int i = 0; i < count; ++i) {
        const std::string name = ListExtensions::Sample(DataContainer::Instance().getListLastNames());
        const int position = BasketballPlayer::GetRandomPosition();
        const auto player = BasketballPlayer::GeneratePlayer(name, position, level, BasketballPlayer::COEFF_BY_LEVEL);
        if (player->IsRookie()) player->GeneratePotential();
        players.push_back(player);
    }
    return players;
}

void generateDaysForSeason(BasketballSeason& season) {
    season.GenerateDaysForSeason(season.daysInSeason());
}

std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const BasketballTeam& playerTeam) {
    return NewLeague::DrawCities(listCities, playerTeam, CONFERENCE_QUOTAS);
}

}  // namespace torvek::BasketballGenerator
