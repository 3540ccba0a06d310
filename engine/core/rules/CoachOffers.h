#pragma once

#include <optional>
#include <string_view>

namespace torvek {
class Season;
class SportsPlayer;
class SportsTeam;
}  // namespace torvek

// The contracts that the coach offers. A player answers when the season next weighs its offers.
namespace torvek::CoachOffers {

inline constexpr double MIN_MONEY = 1;
inline constexpr int MAX_YEARS = 5;

// The key of the text that tells the coach why this player will not hear an offer; none when he will.
std::optional<std::string_view> GetRefusal(const Season& season, const SportsTeam& coachTeam,
                                           const SportsPlayer& player, bool isOnFarmTeam);

// An international contract is replaced, not extended.
bool IsExtension(const SportsTeam& coachTeam, const SportsPlayer& player);

// The yearly money at which the talks start.
double GetOpeningMoney(const SportsPlayer& player, bool isExtension);

// This year's spare budget, or next year's for an extension, less what the offers still unanswered would take. The
// one figure of what is left: the free agents, the contract offer and the trades all read it.
double GetRemainingMoney(const Season& season, const SportsTeam& coachTeam, bool isExtension);
// What the coach's unanswered offers, to his own players and to the free agents, would take.
double GetPendingMoney(const Season& season, const SportsTeam& coachTeam);
double GetMoneyEngagedInContractsForTeam(const SportsTeam& team, const SportsTeam& coachTeam);

// False, changing nothing, when the money is below the minimum or more than remains. Does not save.
bool Send(const Season& season, const SportsTeam& coachTeam, SportsPlayer& player, int years, double money,
          bool isExtension);

}  // namespace torvek::CoachOffers
