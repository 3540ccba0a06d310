/*
 * Decides whether a player will hear the coach's offer, at what money the talks open and what the
 * coach can still spend, and records the offer on the player. Unanswered offers live in the
 * players' own lists, so the money already promised is summed afresh from the coach's roster and
 * the free agent pool at each call. GetRefusal and Send are separate steps: Send tests the money
 * alone.
 */
#include "engine/core/rules/CoachOffers.h"

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"

namespace torvek::CoachOffers {
namespace {

constexpr int MIN_MORALE_TO_TALK = 25;

}  // namespace

// The first reason that fits is the one told. Morale and the international wait count only for a
// player under contract on the coach's team or its farm team. One on the farm team is refused in
// the end whatever his morale, but hears the more particular reason first.
std::optional<std::string_view> GetRefusal(const Season& season, const SportsTeam& coachTeam,
                                           const SportsPlayer& player, bool isOnFarmTeam) {
    if (player.hasAlreadyReceivedOfferFromTeam(coachTeam.id)) return "contract_offer_already_sent";
    if (player.currentContract && (isOnFarmTeam || coachTeam.getPlayerById(player.id))) {
        // A morale of exactly 25 is enough to talk.
        if (player.morale < MIN_MORALE_TO_TALK) return "contract_offer_low_morale";
        // The current day stays at 0 all through the offseason, so the wait lasts until the preseason.
        const bool isTooSoon = season.isOffseason && season.currentDay < GameConsts::OFFSEASON_FREE_AGENCY_DAY;
        if (player.HasInternationalContract() && isTooSoon) return "contract_offer_international_too_soon";
    }
    if (isOnFarmTeam) return "contract_offer_minor_team_error";
    return std::nullopt;
}

bool IsExtension(const SportsTeam& coachTeam, const SportsPlayer& player) {
    return coachTeam.getPlayerById(player.id) && player.currentContract && !player.HasInternationalContract();
}

double GetOpeningMoney(const SportsPlayer& player, bool isExtension) {
    if (isExtension || player.HasInternationalContract()) return player.GetPlayerPrice();
    // An asking price of zero or less counts as none, and the trade price stands in for it.
    return player.minAskedPriceForContract > 0 ? player.minAskedPriceForContract : player.GetPlayerPriceForTrade();
}

// Taken off one after the other, so that the figure stays that of the saved careers to the last digit.
double GetRemainingMoney(const Season& season, const SportsTeam& coachTeam, bool isExtension) {
    // Offers of both kinds come off whichever budget is chosen: with 10 to spend, 3 offered to the
    // coach's own players and 4 to free agents, 3 is left. The result can fall below zero.
    double money = isExtension ? coachTeam.moneyForExtension() : coachTeam.moneyForFreeAgents();
    money -= GetMoneyEngagedInContractsForTeam(coachTeam, coachTeam);
    if (const auto pool = season.FreeAgentPool()) money -= GetMoneyEngagedInContractsForTeam(*pool, coachTeam);
    return money;
}

double GetPendingMoney(const Season& season, const SportsTeam& coachTeam) {
    double money = GetMoneyEngagedInContractsForTeam(coachTeam, coachTeam);
    if (const auto pool = season.FreeAgentPool()) money += GetMoneyEngagedInContractsForTeam(*pool, coachTeam);
    return money;
}

double GetMoneyEngagedInContractsForTeam(const SportsTeam& team, const SportsTeam& coachTeam) {
    double money = 0;
    for (const auto& player : team.Roster()) {
        if (const auto offer = player->getContractOfferedByTeam(coachTeam.id)) money += offer->money;
    }
    return money;
}

bool Send(const Season& season, const SportsTeam& coachTeam, SportsPlayer& player, int years, double money,
          bool isExtension) {
    // An offer of exactly what remains goes through: with 5 left, 5 is sent and 5.5 is not.
    if (money < MIN_MONEY || GetRemainingMoney(season, coachTeam, isExtension) < money) return false;

    const int fanFactor = isExtension ? SportsContract::DEFAULT_FAN_FACTOR : coachTeam.popularity;
    // Once in this list, the offer counts as engaged money the next time the remainder is worked
    // out.
    player.listOfferedContract.push_back(
        std::make_shared<SportsContract>(years, money, isExtension, false, coachTeam.id, fanFactor));
    return true;
}

}  // namespace torvek::CoachOffers
