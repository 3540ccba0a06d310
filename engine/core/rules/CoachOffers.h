#pragma once

namespace torvek {
class Season;
class SportsPlayer;
class SportsTeam;
}  // namespace torvek

// The contracts that the coach offers. A player answers when the season next weighs its offers.
namespace torvek::CoachOffers {

inline constexpr double MIN_MONEY = 1;

// This year's spare budget, or next year's for an extension, less what the offers still unanswered would take.
double GetRemainingMoney(const Season& season, const SportsTeam& coachTeam, bool isExtension);
double GetMoneyEngagedInContractsForTeam(const SportsTeam& team, const SportsTeam& coachTeam);

// False, changing nothing, when the money is below the minimum or more than remains. Does not save.
bool Send(const Season& season, const SportsTeam& coachTeam, SportsPlayer& player, int years, double money,
          bool isExtension);

}  // namespace torvek::CoachOffers
