/*
 * Turns a roster plan into contract offers, either extensions for the team's own players or bids
 * for free agents. Both paths go through the players from the best rating down, keep a count of
 * open spots and hand each candidate to Bid. A spot counts as taken once Bid succeeds, and offers
 * already out are counted the same way on the next call.
 */
#include "engine/career/autopilot/RosterPlan.h"

#include <algorithm>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/rules/CoachOffers.h"

namespace torvek {
namespace {

constexpr double MONEY_KEPT_PER_OPEN_SPOT = 6;

// Sorts its own copy, so the roster keeps its order. Equal ratings stay in roster order.
PlayerList BestFirst(PlayerList players) {
    std::ranges::stable_sort(players, std::ranges::greater(), &SportsPlayer::GetPlayerRating);
    return players;
}

// The money that he takes for sure, as long as enough stays for the other open spots.
bool Bid(const Season& season, const SportsTeam& coachTeam, SportsPlayer& player, int openSpots, bool isExtension) {
    const double price = player.GetPlayerPriceForTrade();
    const double money = std::max({CoachOffers::MIN_MONEY, price, player.minAskedPriceForContract});
    // This player fills one of the open spots, so with 4 open, 3 * 6 = 18 is held back, and with
    // one or none open, nothing.
    const double keptBack = std::max(0, openSpots - 1) * MONEY_KEPT_PER_OPEN_SPOT;
    return money + keptBack <= CoachOffers::GetRemainingMoney(season, coachTeam, isExtension) &&
           CoachOffers::Send(season, coachTeam, player, player.getYearsWantedForContract(), money, isExtension);
}

void ExtendCore(const RosterPlan& plan, const Season& season, const SportsTeam& coachTeam) {
    PlayerList players = BestFirst(coachTeam.Roster());
    const auto isLeaving = [&](const auto& player) {
        return player->isContractSoonExpiring() && !player->hasAlreadyReceivedOfferFromTeam(coachTeam.id);
    };
    // Counted over the whole roster, so before the cut to the core below. With 40 wanted, 45
    // players and 8 leaving, 40 - 37 = 3 spots are open. A player with an offer from this team
    // counts as staying.
    int openSpots = plan.wantedPlayers - static_cast<int>(players.size() - std::ranges::count_if(players, isLeaving));

    if (std::ssize(players) > plan.corePlayers) players.resize(plan.corePlayers);
    for (const auto& player : players) {
        if (!isLeaving(player) || player->age > plan.oldestToSign) continue;
        if (Bid(season, coachTeam, *player, openSpots, true)) --openSpots;
    }
}

void SignFreeAgents(const RosterPlan& plan, const Season& season, const SportsTeam& coachTeam) {
    const auto pool = season.FreeAgentPool();
    int openSpots = plan.wantedPlayers - static_cast<int>(coachTeam.Roster().size());
    if (!pool || openSpots <= 0) return;

    const PlayerList players = BestFirst(pool->Roster());
    const auto isAsked = [&](const auto& player) { return player->hasAlreadyReceivedOfferFromTeam(coachTeam.id); };
    // Offers still out may all be accepted, so each takes a spot in advance.
    openSpots -= static_cast<int>(std::ranges::count_if(players, isAsked));
    for (const auto& player : players) {
        if (openSpots <= 0) return;
        if (isAsked(player) || player->age > plan.oldestToSign) continue;
        if (Bid(season, coachTeam, *player, openSpots, false)) --openSpots;
    }
}

}  // namespace

void RosterPlan::MakeOffers(const Season& season, const SportsTeam& coachTeam) const {
    if (season.isOffseason && season.offseasonDay < GameConsts::OFFSEASON_FREE_AGENCY_DAY) {
        ExtendCore(*this, season, coachTeam);
    } else {
        SignFreeAgents(*this, season, coachTeam);
    }
}

}  // namespace torvek
