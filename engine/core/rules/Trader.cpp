/*
 * Puts numbers on both sides of a trade and subtracts them to get the deciding team's answer. Its
 * own players and picks go through a quadratic curve; what the proposer gives counts as rating
 * plus potential, and from 85 on follows a cubic. The answer first looks for reasons to refuse
 * outright, then for a plain upgrade, and only then adds up values. Payroll is a separate question
 * that the answer does not include, so a caller who cares about money has to ask it as well.
 * Nothing is kept between calls.
 */
#include "engine/core/rules/Trader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/core/util/Numbers.h"
#include "platform/Log.h"

namespace torvek::Trader {
namespace {

constexpr double TRADE_BLOCK_DISCOUNT = 0.8;
constexpr double FAIR_OVERPAY = 1.25;
constexpr int STAR_RATING = 85;          // from here on, the proposer's players are valued on a steeper curve
constexpr int MAX_TRADABLE_RATING = 90;  // the deciding team keeps anyone better
constexpr int FILLER_PROMISE = 70;       // a player who promises no more than this is worth nothing to it
constexpr int MIN_PICK_RATING = 70;

int Promise(const SportsPlayer& player) {
    return player.GetPlayerRating() + player.potential;
}

// A 90 can still be traded; a 91 cannot.
bool IsUntouchable(const std::shared_ptr<SportsPlayer>& player) {
    return player->GetPlayerRating() > MAX_TRADABLE_RATING;
}

bool IsOverpaid(const std::shared_ptr<SportsPlayer>& player) {
    return !IsContractFair(*player);
}

// The trade block holds player ids, and the discount is decided for each player separately.
int ValueGiven(const PlayerList& players, const std::vector<std::string>& tradeBlock) {
    int value = 0;
    for (const auto& player : players)
        value += getPlayerTradeRating(*player, ListExtensions::Contains(tradeBlock, player->id));
    return value;
}

}  // namespace

// What comes in is added and what goes out is subtracted, for this year and the next. Both lists
// have the same type, so the compiler will not notice if they are swapped.
Payroll getTeamPayrollWithTrade(const SportsTeam& team, const PlayerList& listReceivedPlayers,
                                const PlayerList& listSentPlayers) {
    using Rosters::CurrentPayroll, Rosters::NextYearPayroll;
    return {team.currentPayroll() + CurrentPayroll(listReceivedPlayers) - CurrentPayroll(listSentPlayers),
            team.nextYearPayroll() + NextYearPayroll(listReceivedPlayers) - NextYearPayroll(listSentPlayers)};
}

bool IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& listSentPlayers,
                                         const PlayerList& listReceivedPlayers) {
    const Payroll payroll = getTeamPayrollWithTrade(team, listReceivedPlayers, listSentPlayers);
    // Both years must be covered separately; money exactly equal to the payroll is enough.
    return team.teamMoney >= payroll.thisYear && team.teamMoney >= payroll.nextYear;
}

// A rating of 80 gives 271.36 - 49.456 - 60, about 162, or about 130 on the trade block. Ratings
// of 45 and below come out negative.
int GetTradeValueFromRating(int rating, bool isOnTradeBlock) {
    const double value = 0.0424 * rating * rating - 0.6182 * rating - 60;
    return ToInt(isOnTradeBlock ? value * TRADE_BLOCK_DISCOUNT : value);
}

int getPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock) {
    return GetTradeValueFromRating(player.GetPlayerRating(), isOnTradeBlock);
}

int GetDraftPickValue(int position, int round) {
    const int topPickRating = round == 0 ? 90 : 80;
    // The floor keeps late picks from losing all worth: in round 0 position 5 counts as an 85, and
    // from position 20 on each pick counts as a 70. In later rounds the floor is reached at
    // position 10.
    return GetTradeValueFromRating(std::max(MIN_PICK_RATING, topPickRating - position), false);
}

int GetCoachTradeValueFromRating(double rating, int potential) {
    // Potential counts only on this branch: an 84 with potential 10 is worth 94, while an 85 is
    // worth 119 whatever his potential.
    if (rating < STAR_RATING) return ToInt(rating + potential);

    // The value jumps here on purpose. The cubic is exactly 119 at 85, which fractional coefficients can round down
    // to 118; in ten-thousandths every step is exact.
    return ToInt((((794 * rating - 214'290) * rating + 19'366'000) * rating - 584'290'000) / 10'000);
}

int getCoachPlayerTradeRating(const SportsPlayer& player) {
    return GetCoachTradeValueFromRating(player.GetPlayerRating(), player.potential);
}

int GetCoachDraftPickValue(int position, int round) {
    const int topPickRating = round == 0 ? 85 : 70;
    // The round stands in for potential, 2 for round 0 and 1 for round 1. The very first pick is
    // rated 85 and lands on the cubic at 119; the next one is 84 + 2 = 86.
    return GetCoachTradeValueFromRating(topPickRating - position, 2 - round);
}

bool IsContractFair(const SportsPlayer& player) {
    // A signed next contract replaces the current salary in the comparison with the price, but the
    // ceiling below applies to both. For a price of 20, a coming salary of up to 25 is fair.
    const double salaryToCome = player.nextContract ? player.nextContract->money : player.CurrentSalary();
    if (std::max(player.CurrentSalary(), salaryToCome) > GameConsts::MAX_PRICE_FREE_AGENT) return false;
    return salaryToCome <= FAIR_OVERPAY * player.GetPlayerPriceForTrade();
}

bool IsPlainUpgrade(const PlayerList& received, const PlayerList& given, int starRating) {
    const int bestGiven = Rosters::BestRated(given)->GetPlayerRating();
    if (bestGiven >= starRating || Rosters::BestRated(received)->GetPlayerRating() <= bestGiven) return false;

    // Received players count with potential and given ones without. An 82 with potential 3 for an
    // 80 leaves 5, an upgrade; the same player for an 80 and a 75 leaves -70, which is none.
    int balance = 0;
    for (const auto& player : received) balance += Promise(*player);
    for (const auto& player : given) balance -= player->GetPlayerRating();
    return balance > 0;
}

int ValueReceived(const PlayerList& players) {
    int value = 0;
    for (const auto& player : players) {
        // A 60 with potential 10 stays at 70 and adds nothing; with potential 11 he adds 71.
        if (Promise(*player) > FILLER_PROMISE) value += getCoachPlayerTradeRating(*player);
    }
    return value;
}

// The computer teams weigh many trades a day, so a release build does not even format the line.
void LogValues(std::string_view opening, int received, int given) {
    if (Logger::canLog)
        Logger::Log(fmt::format("{}first team rating: {}. Second team rating: {}", opening, received, given));
}

int isTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                   const std::vector<std::string>& secondTeamTradeBlock,
                                   const std::vector<int>& listFirstTeamPicksGiven,
                                   const std::vector<int>& listSecondTeamPicksGiven, int firstTeamDraftPosition,
                                   int secondTeamDraftPosition) {
    // The two emptiness checks also protect IsPlainUpgrade: once they have passed and no picks are
    // involved, both player lists have someone in them, as its use of BestRated requires.
    if (listSecondTeamPlayers.empty() && listSecondTeamPicksGiven.empty()) return FLAT_REFUSAL;
    if (listFirstTeamPlayers.empty() && listFirstTeamPicksGiven.empty()) return FLAT_REFUSAL;
    if (std::ranges::any_of(listSecondTeamPlayers, IsUntouchable)) return FLAT_REFUSAL;
    // Only the proposer's contracts are examined, since those are the ones the deciding team would
    // take on.
    if (std::ranges::any_of(listFirstTeamPlayers, IsOverpaid)) return FLAT_REFUSAL;

    const bool hasOnlyPlayers = listFirstTeamPicksGiven.empty() && listSecondTeamPicksGiven.empty();
    // 0 is the highest result that still means yes, so an upgrade is accepted without adding up
    // values.
    if (hasOnlyPlayers && IsPlainUpgrade(listFirstTeamPlayers, listSecondTeamPlayers, STAR_RATING)) return 0;

    int received = ValueReceived(listFirstTeamPlayers);
    int given = ValueGiven(listSecondTeamPlayers, secondTeamTradeBlock);
    LogValues("", received, given);
    if (firstTeamDraftPosition < 0 || secondTeamDraftPosition < 0) return given - received;

    // Each side's picks use that side's own draft position and the curve of its players, so the
    // same pick can be worth different amounts depending on who gives it.
    for (const int round : listFirstTeamPicksGiven) received += GetCoachDraftPickValue(firstTeamDraftPosition, round);
    for (const int round : listSecondTeamPicksGiven) given += GetDraftPickValue(secondTeamDraftPosition, round);
    LogValues("After draft pick values: ", received, given);
    return given - received;
}

}  // namespace torvek::Trader
