// From the end of one year to the first day of the next: the offseason and spring training.
#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/narrative/IPersonaEngine.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/rules/FreeAgentFinder.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/scouting/ScoutingMetadata.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Both limits are inclusive: a team with 14 batters still looks for another, a team with 15 does
// not.
constexpr int MAX_BATTERS_TO_SEARCH = 14;
constexpr int MAX_PITCHERS_TO_SEARCH = 9;
constexpr int ANNOUNCED_FREE_AGENTS = 5;  // of each kind
constexpr int INTERNATIONAL_CONTRACT_YEARS = 1;
constexpr int STARTER_BELOW_ROLL = 66;

std::shared_ptr<BaseballPlayer> DrawInternationalProspect(const ScoutingMetadata& scoutingMetadata) {
    const auto& continents = scoutingMetadata.ListContinents;
    // The test for an empty list comes first, so nothing is drawn from a list without continents.
    // One continent is drawn, then one of its names, which gives each continent the same weight
    // however many names it has.
    std::string name =
        continents.empty() ? std::string() : ListExtensions::Sample(ListExtensions::Sample(continents).ListNames);
    if (name.empty()) name = ListExtensions::Sample(DataContainer::Instance().getListLastNames());
    // A coin toss decides between a batter at a random position and a pitcher.
    if (RandomExtension::GetRandomBool()) {
        return BaseballBatter::generateBatter(std::move(name), ListExtensions::Sample(BaseballBatter::POSITIONS),
                                              SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    }
    // A roll of 65 still makes a starter, a roll of 66 does not.
    const bool isStarter = RandomExtension::RollD100() < STARTER_BELOW_ROLL;
    return BaseballPitcher::generatePitcher(std::move(name), SportsPlayer::PLAYER_LEVEL_ROOKIE, isStarter, 0);
}

// The prospect must not be null. His contract and gender are set before he joins the team, so the
// roster never holds him without them.
void SignInternationalProspect(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& prospect, int gender) {
    // An ordinary contract: he is priced, traded and judged like any other player from the start.
    prospect->currentContract = std::make_shared<SportsContract>(INTERNATIONAL_CONTRACT_YEARS, 0, false, false);
    prospect->Gender = gender;
    // The pointer cast gives null for a batter, so the flag is true only for a pitcher.
    team.addNewPlayer(prospect, dynamic_cast<const BaseballPitcher*>(prospect.get()) != nullptr);
}

// A template because batters and pitchers come in lists of different types. The best rated come
// first, and five of each kind make an announcement of at most ten names.
template <class List>
List Headliners(const List& players) {
    return ListExtensions::Take(ListExtensions::OrderByDescending(players, &SportsPlayer::GetPlayerRating),
                                ANNOUNCED_FREE_AGENTS);
}

void FillRosters(const BaseballSeason& season) {
    const std::vector<std::string>& lastNames = DataContainer::Instance().getListLastNames();
    for (const auto& team : season.ListTeams) team->fillEmptyPlayerSpots(lastNames);
}

// This day never comes again, so every contract is counted down before a mail gets the chance to fail.
void OpenFreeAgency(BaseballSeason& season, const std::string& playerTeamId, IMinorTeam* minorTeam,
                    IPostmanEngine& postmanEngine) {
    // Looked up before any contract is touched, so a missing team is noticed while the league is
    // still unchanged.
    const BaseballTeam& playerTeam = Require(season.getTeamById(playerTeamId), "coach's team");
    PlayerList leftTheCoach;
    for (const auto& team : season.ListTeams) {
        const PlayerList newFreeAgents = season.expiredPlayersGoToFreeAgency(*team);
        // Players leave every team, but only the names from the coach's team are kept, for his
        // mail.
        if (team->id == playerTeamId) leftTheCoach = newFreeAgents;
    }
    // Without an affiliate the list stays empty and its mail below is not sent.
    const PlayerList leftTheAffiliate =
        minorTeam ? season.expiredPlayersInListGoToFreeAgency(*minorTeam, minorTeam->Roster()) : PlayerList();

    postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheCoach);
    if (minorTeam) postmanEngine.sendNewFreeAgentsMessage(playerTeam, leftTheAffiliate);

    // The pool is read after the expired players have been moved, so they can be among the
    // headliners too.
    const auto pool = season.getFreeAgentsTeam();
    const PlayerList headliners = ToPlayerList(Headliners(pool->listBatters), Headliners(pool->listPitchers));
    postmanEngine.sendFreeAgencyOpeningMessage(headliners);
}

}  // namespace

void BaseballSeason::startOffseason(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    offseasonDay = 0;
    isOffseason = true;
    tradeBlock.clear();
    // The old pool is dismissed before the teams are gone through, ahead of the retirements and of
    // the expiries that refill it later in the offseason.
    YearEnd::DismissFreeAgents(*this, *getFreeAgentsTeam(), playerTeamId, postmanEngine);

    for (const auto& team : ListTeams) {
        const bool isCoachTeam = team->id == playerTeamId;
        // The offers come before the retirements, so they are made while the players about to
        // retire are still on the team. The coach's team makes none by itself.
        if (!isCoachTeam) team->offersExtensionToBestPlayers();

        const PlayerList retirees = ToPlayerList(team->retireOldPlayers(isCoachTeam));
        if (isCoachTeam && !retirees.empty()) postmanEngine.sendRetiringPlayersMessage(*team, retirees);
        // Called for each team, even with an empty list; only the mail above depends on somebody
        // retiring.
        YearEnd::HonourRetirees(*this, *team, retirees, isCoachTeam, postmanEngine);
    }
}

// Plays one day of the offseason: the computer teams search the pool, the contract offers are
// handled, and then the day is counted.
void BaseballSeason::advanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam,
                                      IPostmanEngine& postmanEngine, IAnalyticsSender* analyticsSender) {
    // The pool is listed once, before the loop, so all teams are handed the same two lists on a
    // given day.
    const PlayerList batters = ToPlayerList(getFreeAgentsTeam()->listBatters);
    const PlayerList pitchers = ToPlayerList(getFreeAgentsTeam()->listPitchers);
    for (const auto& team : ListTeams) {
        if (team->id == playerTeamId) continue;
        if (std::ssize(team->listBatters) <= MAX_BATTERS_TO_SEARCH) {
            FreeAgentFinder::searchForPotentialFreeAgents(*team, batters, offseasonDay);
        }
        if (std::ssize(team->listPitchers) <= MAX_PITCHERS_TO_SEARCH) {
            FreeAgentFinder::searchForPotentialFreeAgents(*team, pitchers, offseasonDay);
        }
    }
    ManageContractOffers(playerTeamId, postmanEngine, analyticsSender);

    // The work above still uses the old day number. Because the test is for equality on a counter
    // that only rises here, free agency opens once per offseason: if the constant were 3, on the
    // third call after startOffseason.
    if (++offseasonDay == GameConsts::OFFSEASON_FREE_AGENCY_DAY) {
        OpenFreeAgency(*this, playerTeamId, minorTeam, postmanEngine);
    }
}

void BaseballSeason::endOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine& postmanEngine,
                                  IAnalyticsSender* analyticsSender) {
    // The remaining days are played, not jumped over, so that their work is done even when the
    // coach leaves early. For free agency to open here, OFFSEASON_MIN_DAYS must not be less than
    // OFFSEASON_FREE_AGENCY_DAY. If enough days have passed, the loop does nothing.
    while (offseasonDay < GameConsts::OFFSEASON_MIN_DAYS) {
        advanceOffseason(playerTeamId, minorTeam, postmanEngine, analyticsSender);
    }
    // The big names are signed before the empty spots are filled, while there is still room for
    // them.
    YearEnd::SignRemainingBigFreeAgents(*this, *getFreeAgentsTeam(), playerTeamId);
    FillRosters(*this);

    // Must be cleared before spring training's days are played: the daily news returns at once
    // while it is set.
    isOffseason = false;
    offseasonDay = 0;
    startSpringTraining(postmanEngine);
}

void BaseballSeason::startSpringTraining(IPostmanEngine& postmanEngine) {
    isPreseason = true;
    // The old schedule goes first and the day returns to 0 before new days are generated;
    // endSpringTraining keeps the same order.
    DeleteAllGameDays();
    MoveToDay(0);
    generateDaysForSeason(BaseballGameConsts::PRESEASON_LENGTH);
    postmanEngine.sendSpringTrainingBeginningMessage();
}

// The posts come last: one that fails twice must not leave a regular season with spring training's schedule.
void BaseballSeason::endSpringTraining(IPersonaEngine& personaEngine, IPostmanEngine& postmanEngine, bool isRetry) try {
    isPreseason = false;
    DeleteAllGameDays();
    MoveToDay(0);
    generateDaysForSeason(daysInSeason());
    // The flag marks the end of spring training, so no season value is saved and no coach is
    // replaced.
    upgradeTeamsAfterSeason(true);
    FillRosters(*this);

    DataContainer& data = DataContainer::Instance();
    // The affiliate is kept by the data container and not in ListTeams, so it needs its own
    // upgrade and its own save.
    if (const auto affiliate = data.getMinorTeam<BaseballMinorTeam>()) {
        affiliate->UpgradeTeamAfterSeason(true);
        data.saveMinorTeam();
    }
    personaEngine.createNewSeasonMessage();
    postmanEngine.sendSpringTrainingEndMessage();
} catch (const std::exception& error) {
    // The handler covers the whole body, so a retry starts again from the first step. The flag
    // limits this to two attempts; a second failure is logged and not passed on to the caller.
    Logger::LogException(error);
    if (!isRetry) endSpringTraining(personaEngine, postmanEngine, true);
}

// A continent without names lends its prospect one of the league's.
void BaseballSeason::OnInternationalPickDone(BaseballTeam& playerTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                             const ScoutingMetadata& scoutingMetadata) {
    // A null prospect means that the coach's team signs nobody; each other team still gets one.
    if (prospect) SignInternationalProspect(playerTeam, prospect, LeagueGender());
    for (const auto& team : ListTeams) {
        if (team->id == playerTeam.id) continue;
        SignInternationalProspect(*team, DrawInternationalProspect(scoutingMetadata), LeagueGender());
    }
    // Set even when the coach's team signed nobody. It stays set until restartSeason clears it.
    hasPickedInternationalProspect = true;
}

}  // namespace torvek
