#pragma once

#include <string>
#include <vector>

#include "engine/core/model/TradeOffer.h"
#include "engine/core/rules/Trader.h"
#include "engine/football/roster/FootballTeam.h"

namespace torvek {
class IAnalyticsSender;
}

// The trades of the football league: the shared money test, a minimum for each squad, and football's own values.
// Computer teams make no offers, on purpose; the coach's trades are valued and carried out here.
namespace torvek::FootballTrader {

using TradeBlock = std::vector<std::string>;  // one team's player ids

inline constexpr int MIN_OFFENSE_PLAYERS = 12;
inline constexpr int MIN_DEFENSE_PLAYERS = 12;
inline constexpr int MIN_SPECIAL_TEAM_PLAYERS = 2;

// Logs that there are none, and gives none.
std::vector<TradeOffer> generateTradeOffersBetweenTeams(const FootballTeamList& listTeams,
                                                        const std::string& coachTeamId,
                                                        IAnalyticsSender& analyticsSender);
void acceptTrade(const TradeOffer& offer, FootballTeam& firstTeam, FootballTeam& secondTeam);

// The tests. Players on an international contract do not count towards the squads already there.
bool isTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                         const PlayerList& listSentToFirst, const PlayerList& listSentToSecond);
bool IsTradeAcceptableRegardingTeamMoney(const FootballTeam& team, const PlayerList& listSentPlayers,
                                         const PlayerList& listReceivedPlayers);
bool isTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& listSentPlayers,
                                          const PlayerList& listReceivedPlayers);
// Mind the order of the lists.
Trader::Payroll getTeamPayrollWithTrade(const FootballTeam& team, const PlayerList& listReceivedPlayers,
                                        const PlayerList& listSentPlayers);

// What the second team gives minus what it gets: it accepts at 0 or less, and an empty side is refused.
int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const TradeBlock* secondTeamTradeBlock = nullptr);
// His worth to the team that gives him up, and to the team that gets him.
int getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);
int getCoachPlayerTradeRating(const SportsPlayer& player);

// Carries out the coach's trade, which the caller has tested, and empties the two selections.
void ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam, PlayerList& listCoachPlayers,
                   PlayerList& listSecondTeamPlayers);

}  // namespace torvek::FootballTrader
