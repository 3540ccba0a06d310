// How players come to a team and leave it: offers, expiry, the free agents and retirement.
#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/league/ContractTalks.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/model/ITeam.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr char FREE_AGENTS_COLOR[] = "#b0120a";

constexpr int CHANCE_LOST_PER_OFFER = 5;
constexpr int MIN_CHANCE_TO_DECIDE = 80;
constexpr ContractTalks::Haggling HAGGLING = {.aboveMoney = 10, .raise = 1};

// During the season and until free agency opens, a player answers on the day.
bool WaitsAnotherDay(const SportsPlayer& player, int offseasonDay) {
    if (offseasonDay <= FootballSeason::FREE_AGENCY_OPENING_DAY) return false;
    const int offers = static_cast<int>(player.listOfferedContract.size());
    // Each offer takes 5 off the chance of deciding today, down to a floor: one offer gives 95,
    // four give 80, and five would give 75 but are held at 80.
    const int chance = std::max(100 - CHANCE_LOST_PER_OFFER * offers, MIN_CHANCE_TO_DECIDE);
    return RandomExtension::RollD100() >= chance;
}

void playerAcceptsContract(const ContractTalks& talks, const std::shared_ptr<SportsContract>& offer) {
    Logger::Log(talks.player->name + " accepts the offer of " + offer->teamId);
    talks.Sign(offer);
}

}  // namespace

void FootballSeason::manageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine,
                                          IAnalyticsSender* analyticsSender) {
    // A copy of the list, so that adding the free agents does not make them a team of the league.
    // The pointers are shared, so signings still change the real teams.
    FootballTeamList teams = listTeams;
    teams.push_back(getFreeAgentsTeam());

    for (const auto& team : teams) {
        // A free agent who signs leaves the list, and the one behind him is passed over until tomorrow, on purpose.
        for (std::size_t i = 0; i < team->listPlayers.size(); ++i) {
            // Holds its own pointer, because signing can take the player out of listPlayers while
            // he is still being dealt with.
            const std::shared_ptr<FootballPlayer> player = team->listPlayers[i];
            if (player->listOfferedContract.empty()) continue;
            const bool hasSigned = considerContract(player, *team, playerTeamId, postmanEngine);
            if (hasSigned && analyticsSender) analyticsSender->SendEvent(AnalyticsConstants::EVENT_CONTRACT_ACCEPTED);
        }
    }
}

bool FootballSeason::considerContract(const std::shared_ptr<FootballPlayer>& player, const FootballTeam& owningTeam,
                                      const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    // The wait is decided before the offers are weighed, so a player who waits keeps them all for
    // another day.
    if (WaitsAnotherDay(Require(player, "player"), offseasonDay)) return false;

    // The pool is recognised by its city, which generateNewFreeAgentsTeam sets to this same name;
    // the two must stay in step.
    const bool isFreeAgent = owningTeam.city == SportsTeam::FREE_AGENTS_NAME;
    const auto bestOffer = player->EvaluateListOffers(isFreeAgent, isOffseason, false);
    const ContractTalks talks{*this, player, owningTeam, playerTeamId, postmanEngine};
    if (!talks.Answer(bestOffer, HAGGLING)) return false;

    playerAcceptsContract(talks, bestOffer);
    return true;
}

std::shared_ptr<FootballTeam> FootballSeason::getFreeAgentsTeam() {
    if (!freeAgentsTeam) generateNewFreeAgentsTeam();
    return freeAgentsTeam;
}

// Replaces any existing pool together with the players in it; getFreeAgentsTeam calls this only
// when there is none.
void FootballSeason::generateNewFreeAgentsTeam() {
    Logger::Log("Generating the free agent team!");
    const auto pool =
        std::make_shared<FootballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    // The roster table is empty and the random flag is set, so these players do not depend on the
    // season's own choice of rosters.
    pool->generateTeam(DataContainer::Instance().getListLastNames(), {}, true);
    // Nobody in the pool may be under contract, so whatever generateTeam handed out is removed
    // before the pool becomes the season's.
    for (const auto& player : pool->listPlayers) player->currentContract.reset();
    freeAgentsTeam = pool;
}

PlayerList FootballSeason::expiredPlayersGoToFreeAgency(FootballTeam& team) {
    return expiredPlayersInListGoToFreeAgency(team, team.Roster());
}

// Takes an ITeam and an explicit list, so it also serves a team that is not a FootballTeam. Those
// released are already in the pool when they are returned.
PlayerList FootballSeason::expiredPlayersInListGoToFreeAgency(ITeam& team, const PlayerList& listPlayers) {
    PlayerList listNewFreeAgents = YearEnd::ReleaseExpired(team, team.GetId(), listPlayers);
    addPlayersToFreeAgency(listNewFreeAgents);
    return listNewFreeAgents;
}

void FootballSeason::addPlayersToFreeAgency(const PlayerList& listNewFreeAgents) {
    const auto pool = getFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents) pool->addNewPlayer(player, false);
    // Sorted once, after all newcomers have joined, with the most expensive first.
    // manageContractOffers goes through the pool in this order.
    pool->setListPlayers(ListExtensions::OrderByDescending(pool->listPlayers, &FootballPlayer::GetPlayerPrice));
}

void FootballSeason::RetirePlayer(FootballTeam& team, std::shared_ptr<FootballPlayer> player,
                                  IPostmanEngine& postmanEngine) {
    // A player who is not on this team is left alone, so a second call for the same retirement
    // does nothing.
    if (!team.getPlayerById(Require(player, "player").id)) return;
    // The honours come while he is still on the roster. The pointer taken by value keeps him alive
    // after the team lets go of him.
    YearEnd::HonourRetirees(*this, team, {player}, true, postmanEngine);
    team.releasePlayer(*player);
}

}  // namespace torvek
