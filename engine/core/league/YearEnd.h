#pragma once

#include <memory>
#include <string>

#include "engine/core/model/Lists.h"

namespace torvek {
class IPostmanEngine;
class ITeam;
class Season;
}  // namespace torvek

// The honours, farewells and late signings with which every sport closes a year.
namespace torvek::YearEnd {

// When the coach's cup also fills his budget: every time, from the second cup, or only with the third title's award.
enum class CupBonus { ForEveryCup, FromTheSecondCup, WithTheOstrandAward };

// Conference titles, the cup and the coach's bonuses. Call it once, while the season still knows its champion.
void AddTeamTitles(const Season& season, SportsTeam& coachTeam, IPostmanEngine& postmanEngine,
                   CupBonus cupBonus = CupBonus::ForEveryCup);

int SeasonScore(const Season& season, const std::string& teamId, int pointsPerWin);

// A winning year ends a team's rebuilding; then its record starts again.
void CloseRecord(const Season& season, SportsTeam& team, bool isPreseason);

// Those of the players who deserve it enter the team's hall of fame.
void HonourRetirees(Season& season, SportsTeam& team, const PlayerList& retirees, bool isCoachTeam,
                    IPostmanEngine& postmanEngine);

// Takes a year off each of the players' contracts. Those left without one leave the team, and are returned.
PlayerList ReleaseExpired(ITeam& team, const std::string& lastTeamId, const PlayerList& players);

// Whoever is still unsigned leaves the league, the great ones for their last club's hall of fame.
void DismissFreeAgents(Season& season, SportsTeam& pool, const std::string& coachTeamId, IPostmanEngine& postmanEngine);

// Each computer team with money to spare, the richest first, takes one star whom nobody has signed.
void SignRemainingBigFreeAgents(const Season& season, SportsTeam& pool, const std::string& coachTeamId);

}  // namespace torvek::YearEnd
