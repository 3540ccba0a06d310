#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/model/Lists.h"

// What players and picks are worth in a trade. The first team proposes and the second, a computer team, decides:
// it values what it gives on one curve and what it gets on another, on purpose.
namespace torvek::Trader {

inline constexpr int FLAT_REFUSAL = 1000;

struct Payroll {
    double thisYear = 0;
    double nextYear = 0;
};

// Mind the order of the lists, which differs between these two.
Payroll getTeamPayrollWithTrade(const SportsTeam& team, const PlayerList& listReceivedPlayers,
                                const PlayerList& listSentPlayers);
bool IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& listSentPlayers,
                                         const PlayerList& listReceivedPlayers);

// The worth of what the deciding team gives. Positions and rounds count from 0.
int GetTradeValueFromRating(int rating, bool isOnTradeBlock);
int getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);
int GetDraftPickValue(int position, int round);

// The worth of what the proposing team gives.
int GetCoachTradeValueFromRating(double rating, int potential);
int getCoachPlayerTradeRating(const SportsPlayer& player);
int GetCoachDraftPickValue(int position, int round);

bool IsContractFair(const SportsPlayer& player);

// The steps of the answer below, for a sport that weighs a trade in its own way.
// Short of a star, the deciding team takes any swap that brings it the best player and more talent in all. Neither
// list may be empty.
bool IsPlainUpgrade(const PlayerList& received, const PlayerList& given, int starRating);
int ValueReceived(const PlayerList& players);  // fillers count for nothing
void LogValues(std::string_view opening, int received, int given);

// What the second team gives minus what it gets: it accepts at 0 or less. A pick is its round, and picks are valued
// only when both draft positions are known.
int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const std::vector<std::string>& secondTeamTradeBlock = {},
                                   const std::vector<int>& listFirstTeamPicksGiven = {},
                                   const std::vector<int>& listSecondTeamPicksGiven = {},
                                   int firstTeamDraftPosition = -1, int secondTeamDraftPosition = -1);

}  // namespace torvek::Trader
