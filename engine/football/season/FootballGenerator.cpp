/*
 * Builds the league of a new career: the coach's team and the computer teams come first, each with
 * a roster, then the free agents, the schedule, the farm team and the stadiums. The schedule is
 * drawn from the ids of the teams already in the season, so the teams must be added before it. A
 * separate function makes loose batches of players at a given level.
 */
#include "engine/football/season/FootballGenerator.h"

#include <array>

#include "engine/core/DataContainer.h"
#include "engine/core/league/NewLeague.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballMinorTeam.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "engine/franchise/FranchiseYear.h"

namespace torvek::FootballGenerator {
namespace {

constexpr std::array CONFERENCE_QUOTAS = {FootballSeason::TEAMS_PER_CONFERENCE, FootballSeason::TEAMS_PER_CONFERENCE};

void AddTeams(FootballSeason& season, const std::shared_ptr<FootballTeam>& playerTeam) {
    DataContainer& data = DataContainer::Instance();
    const auto withRoster = [&](const std::shared_ptr<FootballTeam>& team) {
        const FootballRostersByCity& rosters = FootballDataContainer::Instance().getExistingPlayers();
        team->generateTeam(data.getListLastNames(), rosters, season.IsUsingRandomRoster);
        return team;
    };

    // listTeams keeps the order of insertion and has the coach's team first, so this must come
    // before the computer teams are added.
    season.AddNewTeam(withRoster(playerTeam));
    const std::vector<City> cities = getShuffledListCities(data.getTeamData().listCities, *playerTeam);
    NewLeague::AddComputerTeams(season, *playerTeam, cities, [&](const City& city, const std::string& name) {
        return withRoster(std::make_shared<FootballTeam>(city.name, name, city.color));
    });
}

}  // namespace

std::shared_ptr<FootballSeason> createNewSeason(const std::shared_ptr<FootballTeam>& playerTeam,
                                                bool useRandomRosters) {
    Require(playerTeam, "coach's team");
    const auto season = std::make_shared<FootballSeason>();
    season->startSeason();
    // Must be set before AddTeams, which reads it for each roster it generates.
    season->IsUsingRandomRoster = useRandomRosters;

    AddTeams(*season, playerTeam);
    // Called for its effect: the pool is created now and belongs to the season before anyone saves
    // it.
    season->getFreeAgentsTeam();
    generateDaysForSeason(*season);

    DataContainer& data = DataContainer::Instance();
    data.getMinorTeam<FootballMinorTeam>();
    data.saveMinorTeam();
    FranchiseYear::Found(*season, {"{0} Stadium"});
    data.GetPostmanEngine().sendTutorialMessage(*playerTeam, data.getListLastNames());
    return season;
}

std::vector<City> getShuffledListCities(const std::vector<City>& listCities, const FootballTeam& playerTeam) {
    return NewLeague::DrawCities(listCities, playerTeam, CONFERENCE_QUOTAS);
}

void generateDaysForSeason(FootballSeason& season) {
    season.generateDaysForSeason(season.daysInSeason());
}

FootballPlayerList generateListPlayers(int count, int level) {
    const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
    FootballPlayerList players;
    for (int i = 0; i < count; ++i) {
        // The list of names is not used up, so two players of one batch can share a last name.
        const std::string name = ListExtensions::Sample(lastNames);
        // The draw runs over raw position codes, some of which are not in use, so the result is
        // replaced where needed before a player is made from it.
        const int position =
            FootballPlayer::ReplaceUnusedPosition(RandomExtension::NextInt(FootballPlayer::POSITION_CODE_COUNT - 1));
        const auto player = FootballPlayer::generatePlayer(name, position, level, FootballPlayer::COEFF_BY_LEVEL);
        if (level == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->generatePotential();
        players.push_back(player);
    }
    return players;
}

}  // namespace torvek::FootballGenerator
