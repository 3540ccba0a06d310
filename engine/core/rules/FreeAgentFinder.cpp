/*
 * Turns a team's needs into contract offers, working down the needs with one shrinking sum of
 * money. For each need the players of that position are filtered, a budget is set, the best-rated
 * affordable player is chosen, and salary and years are worked out for him. The offer is added to
 * the player's own list of offers, and its salary is taken off the money before the next need is
 * looked at. A need without a suitable offer is passed over and costs nothing.
 */
#include "engine/core/rules/FreeAgentFinder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::FreeAgentFinder {
namespace {

constexpr int MAX_OFFERS_A_DAY = 3;
constexpr double MIN_BUDGET_SHARE = 0.2;
constexpr double MAX_PRICE_OVER_MONEY = 1.2;
constexpr int MAX_CAUTIOUS_YEARS = 3;

// A thrifty team has a fixed limit, both on whom it looks at and on what it pays.
std::optional<double> SalaryLimit(const SportsTeam& team) {
    // No value means no fixed limit; each caller then falls back on a bound of its own.
    switch (team.EconomyStrategy) {
        case SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE: return 24;
        case SportsTeam::ECONOMY_STRATEGY_RESTRICTIVE: return 32;
        default: return std::nullopt;
    }
}

// The fixed limit wins over everything else, even over the money left. Otherwise the share is the
// weight less 1, kept between 0.2 and 1: with 50 to spend, a weight of 1.5 gives 25, 1.1 gives 10,
// and 2 or more gives all 50. Rounding down can leave 0, which means no offer.
double PositionBudget(const SportsTeam& team, const TeamNeed& need, double money, bool canGoWithMaxBudget) {
    if (const auto limit = SalaryLimit(team)) return *limit;
    if (canGoWithMaxBudget) return money;
    return std::floor(money * std::clamp(need.weight - 1, MIN_BUDGET_SHARE, 1.0));
}

std::shared_ptr<SportsPlayer> BestAffordable(const PlayerList& players, double budget, double money) {
    const PlayerList affordable = ListExtensions::Where(players, [budget, money](const auto& player) {
        const int price = player->GetPlayerPriceForTrade();
        // The last test matters when a thrifty team's fixed limit is above its money: with a limit
        // of 24 and 10 left, the price must be below 12. In the other cases the budget is no
        // larger than the money.
        return price < budget && player->minAskedPriceForContract < budget && price < money * MAX_PRICE_OVER_MONEY;
    });
    return Rosters::BestRated(affordable);
}

// The share of the position's budget that the team will go to.
double Eagerness(const TeamNeed& need, const SportsPlayer& player) {
    // Both bounds are exclusive, so weights of exactly 1.5 and 2 do not count as lukewarm.
    const bool isLukewarm = need.weight > 1.5 && need.weight < 2;
    if (player.minAskedPriceForContract > 0) return isLukewarm ? 1.0 : 1.1;
    if (isLukewarm) return 0.9;
    return need.weight < 2.1 ? 1.0 : 1.2;
}

double Salary(const SportsTeam& team, const SportsPlayer& player, double mostWorthPaying) {
    const double base = std::min<double>(player.GetPlayerPriceForTrade(), mostWorthPaying);
    // The division is between integers. With a price of 23, 30 as the most worth paying and 20
    // asked, `base` is 23 and this gives 20 + 1 + 4 = 25. The result is 25, or 24 for a team with
    // that limit.
    const double aboveAskingPrice = player.minAskedPriceForContract + 1 + static_cast<int>(base) / 5;
    return std::min(std::max(aboveAskingPrice, base), SalaryLimit(team).value_or(SportsPlayer::MAX_TRADE_PRICE));
}

// The "no long contract" strategy does not shorten an offer, and that is meant.
int Years(const SportsTeam& team, const SportsPlayer& player) {
    const bool isCautious =
        team.EconomyIsRebuilding || team.EconomyStrategy == SportsTeam::ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    const int wanted = player.getYearsWantedForContract();
    return isCautious ? std::min(wanted, MAX_CAUTIOUS_YEARS) : wanted;
}

}  // namespace

void searchForPotentialFreeAgents(const SportsTeam& team, const PlayerList& listPlayers, int offseasonDay) {
    double money = team.moneyForFreeAgents();
    if (money <= 0) return;

    const bool canGoWithMaxBudget = offseasonDay > GameConsts::OFFSEASON_DAY_BEFORE_MAX_BUDGET;
    int offersMade = 0;
    for (const TeamNeed& need : team.NeedsByUrgency()) {
        // Leaving the loop altogether relies on the needs being sorted: after the first weight of
        // 0 or less, nothing more urgent follows.
        if (offersMade == MAX_OFFERS_A_DAY || need.weight <= 0) break;

        const PlayerList candidates = ListExtensions::Where(
            listPlayers, [&need](const auto& player) { return player->isPlayingAtPosition(need.position); });
        const std::optional<Offer> offer = getPlayerForOffer(team, candidates, need, money, canGoWithMaxBudget);
        if (!offer) continue;

        offer->player->listOfferedContract.push_back(offer->contract);
        // The salary counts as spent at once, whether or not the player will accept, so the day's
        // offers together stay within the money.
        money -= offer->contract->money;
        ++offersMade;
    }
}

std::optional<Offer> getPlayerForOffer(const SportsTeam& team, const PlayerList& listPlayers, const TeamNeed& need,
                                       double money, bool canGoWithMaxBudget) {
    const double budget = PositionBudget(team, need, money, canGoWithMaxBudget);
    if (budget <= 0) return std::nullopt;

    // While its first choice thinks an offer over, the team waits rather than turn to its second.
    const auto player = BestAffordable(listPlayers, budget, money);
    if (!player || player->hasAlreadyReceivedOfferFromTeam(team.id)) return std::nullopt;

    const double salary = Salary(team, *player, Eagerness(need, *player) * budget);
    // The fixed limit, an eagerness above 1 or the addition to the asking price can each carry the
    // salary past the money left.
    if (salary > money) return std::nullopt;
    return Offer{
        player, std::make_shared<SportsContract>(Years(team, *player), salary, false, false, team.id, team.popularity)};
}

}  // namespace torvek::FreeAgentFinder
