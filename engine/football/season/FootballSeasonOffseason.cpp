// From the end of one year to the first day of the next: the offseason and spring training.
#include "engine/core/DataContainer.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/IMinorTeam.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/FreeAgentFinder.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/football/roster/FootballTeamHelper.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int ANNOUNCED_FREE_AGENTS = 5;

void FillRosters(const FootballSeason& season) {
    const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
    for (const auto& team : season.listTeams) team->fillEmptyPlayerSpots(lastNames);
}

// The coach's team is left as he arranged it.
void OrganizeComputerTeams(const FootballSeason& season, const std::string& playerTeamId) {
    for (const auto& team : season.listTeams) {
        if (team->id != playerTeamId) FootballTeamHelper::organizeTeam(*team);
    }
}

// This day never comes again, so every contract is counted down before a mail gets the chance to fail.
void OpenFreeAgency(FootballSeason& season, const std::string& playerTeamId, IMinorTeam* minorTeam,
                    IPostmanEngine& postmanEngine) {
    const FootballTeam& playerTeam = Require(season.getTeamById(playerTeamId), "coach's team");
    PlayerList leftTheCoach;
    for (const auto& team : season.listTeams) {
        // The call both releases the players and returns them. The coach's own losses are kept
        // aside for the mail that follows the loop.
        const PlayerList newFreeAgents = season.expiredPlayersGoToFreeAgency(*team);
        if (team->id == playerTeamId) leftTheCoach = newFreeAgents;
    }
    // Without a farm team the list is empty and its mail is skipped below.
    const PlayerList leftTheFarm =
        minorTeam ? season.expiredPlayersInListGoToFreeAgency(*minorTeam, minorTeam->Roster()) : PlayerList();

    postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheCoach);
    if (minorTeam) postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheFarm);

    // Read after the contracts have run out, so players released a moment ago can be among the
    // headliners.
    const FootballPlayerList byRating =
        ListExtensions::OrderByDescending(season.getFreeAgentsTeam()->listPlayers, &FootballPlayer::GetPlayerRating);
    FootballPlayerList headliners = ListExtensions::Take(byRating, ANNOUNCED_FREE_AGENTS);
    // Shuffled after the best five are taken, so the mail does not give away their ranking.
    // Shuffling before would announce any five.
    ListExtensions::Shuffle(headliners);
    postmanEngine.sendFreeAgencyOpeningMessage(ToPlayerList(headliners));
}

}  // namespace

void FootballSeason::startOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    offseasonDay = 0;
    isOffseason = true;
    // Last year's free agents go first. The pool is filled again when OpenFreeAgency lets
    // contracts run out.
    YearEnd::DismissFreeAgents(*this, *getFreeAgentsTeam(), playerTeamId, postmanEngine);

    for (const auto& team : listTeams) {
        const bool isCoachTeam = team->id == playerTeamId;
        // Computer teams make their extension offers here. For the coach's team that is left to
        // him.
        if (!isCoachTeam) team->offersExtensionToBestPlayers();

        const PlayerList retirees = ToPlayerList(team->RetireOldPlayers(isCoachTeam));
        if (retirees.empty()) continue;
        if (isCoachTeam) postmanEngine.sendRetiringPlayersMessage(*team, retirees);
        YearEnd::HonourRetirees(*this, *team, retirees, isCoachTeam, postmanEngine);
    }
}

// Plays one day of the offseason: computer teams with room look for free agents, pending offers
// are handled, and the day is counted. endOffseason relies on that count going up by one per call
// to leave its loop.
void FootballSeason::advanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam,
                                      IPostmanEngine& postmanEngine, IAnalyticsSender* analyticsSender) {
    Logger::Log("Advancing offseason");
    // Taken once before the loop, so all teams search the same list, whatever the teams before
    // them did.
    const PlayerList freeAgents = getFreeAgentsTeam()->Roster();
    for (const auto& team : listTeams) {
        if (team->id != playerTeamId && std::ssize(team->listPlayers) < MAX_PLAYERS_FOR_FREE_AGENTS) {
            FreeAgentFinder::searchForPotentialFreeAgents(*team, freeAgents, offseasonDay);
        }
    }
    manageContractOffers(playerTeamId, postmanEngine, analyticsSender);

    // The comparison uses the old day, but the count has gone up before OpenFreeAgency runs. If a
    // mail throws in there, the next call is already a day further and the contracts are not
    // counted down twice.
    if (offseasonDay++ == FREE_AGENCY_OPENING_DAY) OpenFreeAgency(*this, playerTeamId, minorTeam, postmanEngine);
}

// Plays whatever is left of the offseason in one go. With 10 days in all and 4 behind, the loop
// runs 6 times, and free agency still opens if its day is among them.
void FootballSeason::endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine& personaEngine,
                                  IPostmanEngine& postmanEngine, IAnalyticsSender* analyticsSender) {
    // Nobody signs the great free agents who are left, unlike in the other sports.
    while (offseasonDay < OFFSEASON_LENGTH) advanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    FillRosters(*this);

    // Has to be cleared before spring training, because sendNewsMessages stays silent while it is
    // set.
    isOffseason = false;
    offseasonDay = 0;
    MoveToDay(0);
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

void FootballSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                                         IPostmanEngine& postmanEngine) {
    Logger::Log("isPreseason = true");
    isPreseason = true;
    // The old schedule goes before the new one is generated, here and in EndSpringTraining.
    deleteAllGameDays();
    generateDaysForSeason(FootballGameConsts::PRESEASON_LENGTH);
    OrganizeComputerTeams(*this, playerTeamId);

    personaEngine.AddEndOffseasonMessages();
    postmanEngine.sendSpringTrainingBeginningMessage();
}

// The posts come last: one that fails must not leave a regular season with spring training's schedule.
void FootballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                                       IPostmanEngine& postmanEngine) {
    Logger::Log("This is the end of spring training");
    isPreseason = false;
    deleteAllGameDays();
    MoveToDay(0);
    generateDaysForSeason(daysInSeason());
    // True marks the end of spring training: no team changes its strategy, and the records are
    // closed before the regular season counts.
    upgradeTeamsAfterSeason(true);
    // Filling comes before organizing, so that the newcomers are there when the computer teams are
    // arranged.
    FillRosters(*this);
    OrganizeComputerTeams(*this, playerTeamId);

    personaEngine.createNewSeasonMessage();
    postmanEngine.sendSpringTrainingEndMessage();
}

}  // namespace torvek
