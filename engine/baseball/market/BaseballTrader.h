#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/baseball/roster/BaseballTeam.h"
#include "engine/core/model/TradeOffer.h"
#include "platform/OrderedMap.h"

namespace torvek {
class BaseballSeason;
class Season;
}  // namespace torvek

// The shared trade rules (see CommonTrader) with baseball's own: the trade block, its values, and a minimum of
// batters, starters and relievers. Draft picks are not traded.
namespace torvek::BaseballTrader {

using TradeBlock = std::vector<std::string>;              // one team's player ids
using TradeBlocks = OrderedMap<std::string, TradeBlock>;  // by team id

// The computer teams' offers of the week, to each other and to the coach. Changes no team.
std::vector<TradeOffer> generateTradeOffersBetweenTeams(const BaseballTeamList& listTeams,
                                                        const TradeBlocks& tradeBlock, const std::string& coachTeamId);

// A trade between two computer teams. False, changing nothing, when the offer no longer holds.
bool acceptTrade(const TradeOffer& offer, BaseballTeam& firstTeam, BaseballTeam& secondTeam);

// Drops the offers that name a player who has left, and tells whether there were any.
bool CleanTradeOffers(const Season& season, std::vector<TradeOffer>& listOffers);

// The tests. Players on an international contract do not count towards the roster's minimums.
bool isTradeAcceptableRegardingRosterSize(const BaseballTeam& team, const PlayerList& listSentPlayers,
                                          const PlayerList& listReceivedPlayers);
bool isTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam, const BaseballTeam& secondTeam,
                                         const PlayerList& listSentToFirst, const PlayerList& listSentToSecond);
// What the second team gives minus what it gets: it accepts at 0 or less.
int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const TradeBlock& secondTeamTradeBlock = {});
// His worth to the team that gives him up. What it gets is worth Trader::getCoachPlayerTradeRating.
int GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);

// The trade block. Computer teams list their unhappy players, short of the stars.
void addBadPlayersToTeamBlock(Season& season, const BaseballTeamList& listTeams, const std::string& coachTeamId);
void addPlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player);
void removePlayerToTradeBlock(Season& season, const SportsTeam& team, const SportsPlayer& player);
bool isPlayerInTradeBlock(const Season& season, const SportsTeam& team, const SportsPlayer& player);

// The offered players and the one or two with whom the other team accepts; nothing when none are found.
std::optional<PlayerList> makeItWork(const BaseballTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                     const PlayerList& listWantedPlayers, const TradeBlock& tradeBlock = {});

// Up to five players of the league whom their teams would give for this one.
PlayerList TradeAroundGivenPlayer(const BaseballTeam& coachTeam, const std::shared_ptr<SportsPlayer>& player,
                                  const BaseballSeason& season);

// Carries out the coach's trade, which the caller has tested, and empties the two selections.
void ValidateTrade(BaseballTeam& coachTeam, BaseballTeam& secondTeam, PlayerList& listCoachPlayers,
                   PlayerList& listSecondTeamPlayers);

}  // namespace torvek::BaseballTrader
