#pragma once

#include <memory>
#include <optional>

#include "engine/core/model/Lists.h"

namespace torvek {
class SportsContract;
struct TeamNeed;
}  // namespace torvek

// How a computer team bids for free agents in the offseason.
namespace torvek::FreeAgentFinder {

struct Offer {
    std::shared_ptr<SportsPlayer> player;
    std::shared_ptr<SportsContract> contract;
};

// One day's bidding: up to three offers, the most urgent need first, go into the players' lists of offers.
void searchForPotentialFreeAgents(const SportsTeam& team, const PlayerList& listPlayers, int offseasonDay);

// The offer for one need, to the best of the players that `money` can pay for.
std::optional<Offer> getPlayerForOffer(const SportsTeam& team, const PlayerList& listPlayers, const TeamNeed& need,
                                       double money, bool canGoWithMaxBudget);

}  // namespace torvek::FreeAgentFinder
