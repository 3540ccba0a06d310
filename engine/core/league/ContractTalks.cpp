/*
 * Settles a player's offers in two steps. Answer sends the refusals and then clears the offers,
 * cuts them down to the best one, or returns true; on true the caller can pass the same offer to
 * Sign, which moves the player. Both change the player through the shared pointer, although they
 * are const.
 */
#include "engine/core/league/ContractTalks.h"

#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/Require.h"
#include "engine/core/util/StringExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr int LAST_HAGGLING_DAY = 30;
constexpr int CONTRACT_MORALE_MALUS = -16;

bool WillHaggle(const SportsPlayer& player, const SportsContract& bestOffer, double aboveMoney) {
    // Both money limits are exclusive: with `aboveMoney` 10 and a trade price of 20, he haggles
    // over 30 but not over 10 or 40.
    return !player.currentContract && player.listOfferedContract.size() >= 2 && bestOffer.money > aboveMoney &&
           bestOffer.money < 2 * player.GetPlayerPriceForTrade();
}

void RefuseAll(SportsPlayer& player) {
    auto& offers = player.listOfferedContract;
    Logger::Log(StringExtensions::format("{0} has refused {1} offers", player.name, static_cast<int>(offers.size())));
    // Only the first offer decides whether the refusal costs morale, so this must run before the
    // list is cleared.
    if (!offers.empty() && offers.front()->isExtension) player.addOrRemoveMorale(CONTRACT_MORALE_MALUS);
    offers.clear();
}

}  // namespace

bool ContractTalks::Answer(const std::shared_ptr<SportsContract>& bestOffer, Haggling haggling) const {
    const bool isNegociating =
        bestOffer && season.offseasonDay <= LAST_HAGGLING_DAY && WillHaggle(*player, *bestOffer, haggling.aboveMoney);

    // The refusals go out before the list is cleared or replaced below, as they are read from it.
    for (const auto& offer : player->listOfferedContract) {
        if (offer == bestOffer || offer->teamId != coachTeamId) continue;
        const auto coachTeam = season.getTeamById(coachTeamId);
        const auto bestOfferTeam = bestOffer ? season.getTeamById(bestOffer->teamId) : nullptr;
        postmanEngine.sendContractOfferRefusal(*player, owningTeam.id, Require(coachTeam, "coach's team"), *offer,
                                               bestOffer.get(), bestOfferTeam.get(), isNegociating);
    }

    if (!bestOffer) {
        RefuseAll(*player);
    } else if (isNegociating) {
        player->minAskedPriceForContract = bestOffer->money + haggling.raise;
        // With one offer left he cannot haggle again until another arrives, so the next Answer
        // with this offer returns true.
        player->listOfferedContract = {bestOffer};
    }
    return bestOffer && !isNegociating;
}

void ContractTalks::Sign(const std::shared_ptr<SportsContract>& offer) const {
    const auto signingTeam = season.getTeamById(offer->teamId);
    // A missing team throws here, before the player has accepted anything.
    SportsTeam& team = Require(signingTeam, "offering team");

    player->acceptContract(offer);
    if (!offer->isExtension) {
        team.addNewPlayer(player, true);
        if (const auto pool = season.FreeAgentPool()) pool->removeGivenPlayers({player});
    }
    if (owningTeam.id == coachTeamId || team.id == coachTeamId) {
        postmanEngine.sendContractOfferAcceptation(*player, owningTeam.id, team, *offer);
    }
}

}  // namespace torvek
