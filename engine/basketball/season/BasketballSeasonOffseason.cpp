// From the end of one year to the first day of the next: the offseason and the preseason.
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/IMinorTeam.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/FreeAgentFinder.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Takes the league from the end of one year to day 0 of the next regular season. StartOffseason
// retires the old players, AdvanceOffseason plays one day of the market and opens free agency on
// its day, and EndOffseason runs the days still missing and starts the preseason.
// EndSpringTraining, called by the calendar, ends that phase. The flags isOffseason and
// isPreseason and the two day counters are shared with the rest of the season, so they change
// before the steps that depend on them.
constexpr int MAX_ROSTER_TO_SEARCH = 11;
constexpr int ANNOUNCED_FREE_AGENTS = 5;

}  // namespace

void BasketballSeason::StartOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    // The counter and the flag are set first, so that whatever is called below already finds the
    // season in its offseason.
    offseasonDay = 0;
    isOffseason = true;
    YearEnd::DismissFreeAgents(*this, *GetFreeAgentsTeam(), playerTeamId, postmanEngine);

    for (const auto& team : ListTeams) {
        const bool isCoachTeam = team->id == playerTeamId;
        // The coach's team is left out, so no extension is offered in his name.
        if (!isCoachTeam) team->OffersExtensionToBestPlayers();

        // The list is kept because both the mail and the honours need the players after the team
        // has retired them.
        const PlayerList retirees = ToPlayerList(team->RetireOldPlayers(isCoachTeam));
        if (isCoachTeam && !retirees.empty()) postmanEngine.sendRetiringPlayersMessage(*team, retirees);
        YearEnd::HonourRetirees(*this, *team, retirees, isCoachTeam, postmanEngine);
    }
}

void BasketballSeason::AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam,
                                        IPostmanEngine& postmanEngine) {
    Logger::Log("Advancing offseason");
    // Fetched once, before any team searches, so the teams choose from the same list. Their offers
    // are answered only after the loop.
    const PlayerList freeAgents = GetFreeAgentsTeam()->Roster();
    for (const auto& team : ListTeams) {
        // A team with 11 players still looks for more, one with 12 does not.
        if (team->id != playerTeamId && std::ssize(team->ListPlayers) <= MAX_ROSTER_TO_SEARCH) {
            FreeAgentFinder::searchForPotentialFreeAgents(*team, freeAgents, offseasonDay);
        }
    }
    ManageContractOffers(playerTeamId, postmanEngine);

    // Compared after counting up, and for equality: the counter meets this value once in an
    // offseason, so contracts are not expired again on the days that follow.
    if (++offseasonDay == GameConsts::OFFSEASON_FREE_AGENCY_DAY) OpenFreeAgency(playerTeamId, minorTeam, postmanEngine);
}

// This day never comes again, so every contract is counted down before a mail gets the chance to fail.
void BasketballSeason::OpenFreeAgency(const std::string& playerTeamId, IMinorTeam* minorTeam,
                                      IPostmanEngine& postmanEngine) {
    const BasketballTeam& playerTeam = Require(getTeamById(playerTeamId), "coach's team");
    Players leftTheCoach;
    for (const auto& team : ListTeams) {
        const Players newFreeAgents = ExpiredPlayersGoToFreeAgency(*team);
        if (team->id == playerTeamId) leftTheCoach = newFreeAgents;
    }
    Players leftTheFarm;
    // A league without a farm team passes null, and then neither the expiry nor the second mail
    // takes place.
    if (minorTeam) {
        leftTheFarm =
            ExpiredPlayersInListGoToFreeAgency(*minorTeam, playerTeamId, AllAs<BasketballPlayer>(minorTeam->Roster()));
    }

    postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheCoach);
    if (minorTeam) postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheFarm);

    // Must follow the expiry above, so that the players just released can be among the names
    // announced.
    const Players byRating =
        ListExtensions::OrderByDescending(freeAgentsTeam->ListPlayers, &BasketballPlayer::GetPlayerRating);
    Players headliners = ListExtensions::Take(byRating, ANNOUNCED_FREE_AGENTS);
    // Shuffled after the best five are taken: this hides their ranking, whereas shuffling first
    // would announce random players.
    ListExtensions::Shuffle(headliners);
    postmanEngine.sendFreeAgencyOpeningMessage(headliners);
}

// Catches up on the days that were not played. If the minimum were 10 and 4 days had passed, six
// more would run, offers and all.
void BasketballSeason::EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam,
                                    IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine) {
    while (offseasonDay < GameConsts::OFFSEASON_MIN_DAYS) AdvanceOffseason(playerTeamId, minorTeam, postmanEngine);
    // The big names are signed before FillRosters, which would otherwise take the free spots
    // first.
    YearEnd::SignRemainingBigFreeAgents(*this, *GetFreeAgentsTeam(), playerTeamId);
    FillRosters();

    // Cleared before spring training starts, so that the season is not in both phases at once.
    isOffseason = false;
    offseasonDay = 0;
    MoveToDay(0);
    StartSpringTraining(playerTeamId, personaEngine, postmanEngine);
}

void BasketballSeason::StartSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                                           IPostmanEngine& postmanEngine) {
    Logger::Log("isPreseason = true");
    isPreseason = true;
    // The old year's days must go before the preseason's schedule is made.
    DeleteAllGameDays();
    GenerateDaysForSeason(PRESEASON_LENGTH);
    OrganizeComputerTeams(playerTeamId);

    personaEngine.AddEndOffseasonMessages();
    postmanEngine.sendSpringTrainingBeginningMessage();
}

// The posts come last: one that fails must not leave a regular season with the preseason's schedule.
void BasketballSeason::EndSpringTraining(const std::string& playerTeamId, IPersonaEngine& personaEngine,
                                         IPostmanEngine& postmanEngine) {
    Logger::Log("This is the end of spring training");
    // Cleared before the new schedule and the upgrades, which should already meet a regular
    // season.
    isPreseason = false;
    DeleteAllGameDays();
    MoveToDay(0);
    GenerateDaysForSeason(daysInSeason());
    // Passes true by hand, since the member has just become false although it is the preseason
    // that is being closed.
    UpgradeTeamsAfterSeason(playerTeamId, true);
    // Between the upgrade and the line-ups: the players added here must be on the roster when
    // positions are given out.
    FillRosters();
    OrganizeComputerTeams(playerTeamId);

    personaEngine.createNewSeasonMessage();
    postmanEngine.sendSpringTrainingEndMessage();
}

void BasketballSeason::FillRosters() {
    const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
    for (const auto& team : ListTeams) team->FillEmptyPlayerSpots(lastNames, LeagueGender());
}

void BasketballSeason::OrganizeComputerTeams(const std::string& playerTeamId) {
    for (const auto& team : ListTeams) {
        // The coach's line-up is left as he set it.
        if (team->id != playerTeamId) team->OrganizePositions();
    }
}

}  // namespace torvek
