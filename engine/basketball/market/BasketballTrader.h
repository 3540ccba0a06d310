#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/TradeOffer.h"

namespace torvek {
class Season;
}

// The shared trade rules (see CommonTrader) with basketball's own: ten players at least, and draft picks.
// A pick is given as its round: 0 for the first, anything else for the second.
namespace torvek::BasketballTrader {

// The computer teams' offers of the week, to each other and to the coach. Changes no team.
std::vector<TradeOffer> generateTradeOffersBetweenTeams(const BasketballTeamList& listTeams,
                                                        const std::string& coachTeamId);

// A trade between two computer teams. False, changing nothing, when the offer no longer holds.
bool AcceptTrade(const TradeOffer& offer, BasketballTeam& proposingTeam, BasketballTeam& secondTeam);

bool isTradeAcceptableWithMoneyAndRoster(const BasketballTeam& firstTeam, const BasketballTeam& secondTeam,
                                         const BasketballPlayerList& listSentToFirst,
                                         const BasketballPlayerList& listSentToSecond);

// Carries out the coach's trade, which the caller has tested, and empties the four selections.
void ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam, BasketballPlayerList& listCoachPlayers,
                   BasketballPlayerList& listSecondTeamPlayers, std::vector<int>& listCoachPicks,
                   std::vector<int>& listSecondTeamPicks);
void GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                        const std::vector<int>& rounds);

// Drops the offers that name a player who has left, and tells whether there were any.
bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers);

// The offered players and the one or two who should sway the other team; nothing when none are found.
std::optional<BasketballPlayerList> MakeItWork(const BasketballTeam& coachTeam,
                                               const BasketballPlayerList& listOfferedPlayers,
                                               const BasketballPlayerList& listWantedPlayers,
                                               const std::vector<std::string>& tradeBlock = {});

}  // namespace torvek::BasketballTrader
