#pragma once

namespace torvek {
class IPostmanEngine;
class SportsPlayer;
class SportsTeam;
}  // namespace torvek

// How a basketball or football club signs its first players and keeps its best.
namespace torvek::TeamContracts {

enum class Salary { Exact, RoundedDown };

void Sign(SportsPlayer& player, int years, double salary);

// The better he is, the longer it runs. A rookie plays a year for nothing.
void SignAtTeamGeneration(SportsPlayer& player);

bool IsWorthyOfExtension(const SportsPlayer& player);

// Makes an offer to each worthy player in his last year, in roster order, for as long as next year's budget lasts.
void OfferExtensions(const SportsTeam& team, Salary salaryKind);

// Now and then a player in his last year writes to the coach about it, and sulks.
void AskForExtensions(SportsTeam& team, IPostmanEngine& postmanEngine);

}  // namespace torvek::TeamContracts
