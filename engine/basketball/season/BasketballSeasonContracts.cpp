// How players come to a team and leave it: offers, expiry, the free agents and retirement.
#include <algorithm>

#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ContractTalks.h"
#include "engine/core/league/YearEnd.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

// Moves players between the teams and the free agent pool. Each pass over the offers lets the
// players who hold some weigh them, and an accepted offer is signed if it is an extension or still
// fits the offering team's budget. Expiry runs the other way: released players join the pool
// unless their performance makes them retire. The pool is itself a team object, built on first use
// and kept in freeAgentsTeam, so code that reads that member directly must run after
// GetFreeAgentsTeam.
constexpr char FREE_AGENTS_COLOR[] = "#b0120a";

// Each is the most that does not yet open the hall of fame.
constexpr int HALL_ALL_STAR_TITLES = 4;
constexpr int HALL_MVP_TITLES = 1;
constexpr int HALL_GAMES = 410;
constexpr int HALL_RATING = 90;

}  // namespace

void BasketballSeason::ManageContractOffers(const std::string& playerTeamId, IPostmanEngine& postmanEngine) {
    // A copy, so that the pool can be appended for this pass without entering the league's own
    // list.
    BasketballTeamList teams = ListTeams;
    teams.push_back(GetFreeAgentsTeam());

    const auto hasOffers = [](const auto& player) { return !player->listOfferedContract.empty(); };
    for (const auto& team : teams) {
        for (const auto& player : ListExtensions::Where(team->ListPlayers, hasOffers)) {
            ConsiderContract(player, *team, playerTeamId, postmanEngine);
        }
    }
}

// Hard mode makes no difference to contracts in basketball, on purpose.
void BasketballSeason::ConsiderContract(const std::shared_ptr<BasketballPlayer>& player,
                                        const BasketballTeam& owningPlayerTeam, const std::string& playerTeamId,
                                        IPostmanEngine& postmanEngine) {
    // Compares addresses and not ids: the caller has to hand in the pool object itself, as a copy
    // of it would make a free agent look like a player under contract.
    const bool isFreeAgent = &owningPlayerTeam == freeAgentsTeam.get();
    const auto bestOffer = player->EvaluateListOffers(isFreeAgent, isOffseason, false);
    const ContractTalks talks{*this, player, owningPlayerTeam, playerTeamId, postmanEngine};
    // PlayerAcceptsContract reads the offer without testing it, so it must stay behind a positive
    // answer.
    if (talks.Answer(bestOffer, {})) PlayerAcceptsContract(talks, bestOffer);
}

void BasketballSeason::PlayerAcceptsContract(const ContractTalks& talks,
                                             const std::shared_ptr<SportsContract>& bestOffer) const {
    const BasketballTeam& team = Require(getTeamById(bestOffer->teamId), "offering team");
    // An extension skips the budget check. Other offers may use up the budget exactly: with 5
    // left, an offer of 5 is signed and one of 6 is turned away.
    if (bestOffer->isExtension || bestOffer->money <= team.moneyForFreeAgents()) return talks.Sign(bestOffer);

    // The team has spent the money since. He looks at his other offers tomorrow.
    ListExtensions::RemoveFirst(talks.player->listOfferedContract, bestOffer);
    Logger::Log(StringExtensions::format("{0} had a contract from {1} for {2} but it was more than their budget of {3}",
                                         talks.player->name, team.city, bestOffer->money, team.moneyForFreeAgents()));
}

std::shared_ptr<BasketballTeam> BasketballSeason::GetFreeAgentsTeam() {
    if (!freeAgentsTeam) GenerateNewFreeAgentsTeam();
    return freeAgentsTeam;
}

void BasketballSeason::GenerateNewFreeAgentsTeam() {
    Logger::Log("Generating the free agent team!");
    const auto pool =
        std::make_shared<BasketballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, FREE_AGENTS_COLOR);
    pool->GenerateTeam(DataContainer::Instance().getListLastNames(), {});
    pool->SetGender(LeagueGender());
    // A generated squad is turned into free agents by taking the current contract from each of its
    // players.
    for (const auto& player : pool->ListPlayers) player->currentContract.reset();
    // Assigned last, so that a failure while the pool is being built leaves the member empty and
    // the next GetFreeAgentsTeam tries again.
    freeAgentsTeam = pool;
}

BasketballSeason::Players BasketballSeason::ExpiredPlayersGoToFreeAgency(BasketballTeam& team) {
    return ExpiredPlayersInListGoToFreeAgency(team, team.id, team.ListPlayers);
}

// Serves the league rosters and the farm team alike. The id is passed apart from the team because
// OpenFreeAgency releases the farm's players under the coach's team id.
BasketballSeason::Players BasketballSeason::ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId,
                                                                               const Players& listPlayers) {
    Players listNewFreeAgents =
        AllAs<BasketballPlayer>(YearEnd::ReleaseExpired(team, teamId, ToPlayerList(listPlayers)));
    // Whoever retires here neither enters the pool nor appears in the result, from which
    // OpenFreeAgency writes its mail to the coach.
    std::erase_if(listNewFreeAgents, [](const auto& player) { return player->ShouldRetireBecauseOfPerformance(); });
    addPlayersToFreeAgency(listNewFreeAgents);
    return listNewFreeAgents;
}

void BasketballSeason::addPlayersToFreeAgency(const Players& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents) pool->addNewPlayer(player, false);
    // The whole pool is sorted again, dearest first, since newcomers can belong anywhere in the
    // order.
    pool->SetListPlayers(ListExtensions::OrderByDescending(pool->ListPlayers, &BasketballPlayer::GetPlayerPrice));
}

// The player is taken by value: this pointer keeps him alive after the roster has let go of him,
// as he is still needed for the honours.
bool BasketballSeason::RetirePlayer(BasketballTeam& team, std::shared_ptr<BasketballPlayer> player,
                                    IPostmanEngine& postmanEngine) {
    if (!team.getPlayerById(Require(player, "player").id)) return false;
    // Equality refuses too, so a retirement leaves at least STARTERS_COUNT players on the team.
    if (std::ssize(team.ListPlayers) <= BasketballTeam::STARTERS_COUNT) return false;

    team.RemovePlayerById(player->id);
    YearEnd::HonourRetirees(*this, team, {player}, true, postmanEngine);
    return true;
}

bool BasketballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) const {
    const auto titles = [&](int title) { return std::ranges::count(player.listTitles, title); };
    // All three conditions must hold: 411 games with a rating of 91 at the all-star level are
    // enough, 410 games are not.
    const bool hasGreatCareer = player.playedGames() > HALL_GAMES && player.GetPlayerRating() > HALL_RATING &&
                                player.playerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // Counts how often a title stands in the list, so a title won again has to be listed again.
    // The fifth all-star title or the second MVP title is enough without the rest.
    return titles(BasketballPlayer::TITLE_ALL_STAR) > HALL_ALL_STAR_TITLES ||
           titles(BasketballPlayer::TITLE_MVP) > HALL_MVP_TITLES || player.IsLegendary() || hasGreatCareer;
}

}  // namespace torvek
