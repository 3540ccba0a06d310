/*
 * Decides what a player is worth on the market, which offers he takes and how his contracts follow
 * one another. An offer is weighed by turning price, greed, length and the team's popularity into
 * a percentage and rolling against it. The accepted contract becomes the current one or, for an
 * extension, waits in nextContract until addOneYearToContract puts it in force.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/RandomExtension.h"
#include "engine/core/util/Require.h"

namespace torvek {
namespace {

constexpr double ALL_STAR_PRICE_FACTOR = 1.2;
constexpr int SIGNING_MORALE_BONUS = 25;

// What moves the chance, in percent, that an offer is accepted.
constexpr int RELUCTANCE_AT_FULL_PRICE = 25;
constexpr int RELUCTANCE_PER_UNWANTED_YEAR = 24;
constexpr int FAN_FACTOR_OFFSET = 2;
// Reached at a fan factor of 27, so the default of 50 already earns the full appeal.
constexpr int MAX_FAN_APPEAL = 25;
constexpr int UNEMPLOYED_BONUS = 5;
constexpr int HARD_MODE_MALUS = 35;

int LowOfferMalus(double money, int price, bool isHardMode) {
    // The harsher test comes first because such offers would pass the second one too. For a price
    // of 20, an offer of 10 costs 45 points, 15 costs 15 and 16 costs none.
    if (money <= price * 0.5) return isHardMode ? 100 : 45;
    if (money <= price * 0.75) return isHardMode ? 50 : 15;
    return 0;
}

double Reluctance(const SportsPlayer& player, const SportsContract& offer, int price, bool isHardMode) {
    const double greed = offer.isExtension ? std::max(1.0, player.greedyness) : player.greedyness;
    // Needs a positive amount of money, which the caller checks. With greed 1, an offer at full
    // price gives 25 and one at half price gives 50.
    double reluctance = price * RELUCTANCE_AT_FULL_PRICE / offer.money * greed;
    // A lifetime deal is not measured against the years he wants. For other offers, 3 years to a
    // player who wants 1 adds 48.
    if (offer.duration != SportsContract::LIFETIME_DURATION) {
        reluctance += RELUCTANCE_PER_UNWANTED_YEAR * std::abs(offer.duration - player.getYearsWantedForContract());
    }
    if (offer.isExtension && !isHardMode) reluctance *= RandomExtension::NextDouble(1.0, 1.1);
    return reluctance;
}

}  // namespace

int SportsPlayer::GetPlayerPriceForTrade() const {
    const double factor = playerLevel == PLAYER_LEVEL_ALL_STAR ? ALL_STAR_PRICE_FACTOR : 1;
    // The cap applies before the fraction is cut off: an all-star priced 21 gives 25.2 and so 25,
    // and one priced 35 gives 42 and so 40.
    return static_cast<int>(std::min<double>(MAX_TRADE_PRICE, GetPlayerPrice() * factor));
}

double SportsPlayer::getNextYearMoneyContract() const {
    const bool isLastYear = currentContract && currentContract->remainingDuration == 1;
    if (!isLastYear) return CurrentSalary();
    return nextContract ? nextContract->money : 0;
}

int SportsPlayer::getYearsWantedForContract() const {
    struct Wish {
        int upToAge;
        int years;
    };
    static constexpr Wish WISHES[] = {{25, 1}, {28, 2}, {30, 3}, {32, 4}, {36, 5}};
    // The first match wins, so the table must stay sorted by age. The limits are inclusive: 25
    // wants 1 year, 26 wants 2, and from 37 on he is back to 1.
    for (const Wish& wish : WISHES) {
        if (age <= wish.upToAge) return wish.years;
    }
    return 1;
}

bool SportsPlayer::isEligibleForExtension() const {
    return !nextContract && currentContract && currentContract->remainingDuration == 1;
}

bool SportsPlayer::isContractSoonExpiring() const {
    // The eligibility test comes first because it also ensures that there is a current contract to
    // look at.
    return isEligibleForExtension() && !currentContract->isMinorTeam;
}

bool SportsPlayer::hasAlreadyReceivedOfferFromTeam(std::string_view teamId) const {
    return getContractOfferedByTeam(teamId) != nullptr;
}

std::shared_ptr<SportsContract> SportsPlayer::getContractOfferedByTeam(std::string_view teamId) const {
    const auto offer = std::ranges::find(listOfferedContract, teamId, &SportsContract::teamId);
    return offer == listOfferedContract.end() ? nullptr : *offer;
}

bool SportsPlayer::EvaluateContractOffer(const SportsContract& contract, bool isFreeAgent, bool isOffseason,
                                         bool isHardMode) const {
    // Also protects the division by the offered money in Reluctance.
    if (contract.money <= 0) return false;

    const int price = GetPlayerPriceForTrade();
    const int fanAppeal = std::min(MAX_FAN_APPEAL, contract.fanFactor - FAN_FACTOR_OFFSET);
    // For a price of 20, greed 1, the wanted length and full fan appeal, a plain offer of 10 gives
    // 100 - 50 + 25 = 75. The low offer malus then leaves 30, and in hard mode the result falls
    // below 0 and is clamped.
    double chance = std::trunc(100 - Reluctance(*this, contract, price, isHardMode) + fanAppeal);
    if (isHardMode) {
        chance -= HARD_MODE_MALUS;
    } else if (isFreeAgent && !isOffseason) {
        chance += UNEMPLOYED_BONUS;
    }
    chance -= LowOfferMalus(contract.money, price, isHardMode);

    // The roll has 101 faces on purpose: no offer is ever a sure thing.
    return RandomExtension::NextInt(0, 100) < std::clamp(chance, 0.0, 100.0);
}

std::shared_ptr<SportsContract> SportsPlayer::EvaluateListOffers(bool isFreeAgent, bool isOffseason, bool isHardMode) {
    if (listOfferedContract.empty()) return nullptr;

    const int price = GetPlayerPriceForTrade();
    std::shared_ptr<SportsContract> best;
    for (const auto& offer : listOfferedContract) {
        // An offer at full price or better is taken without a roll, and between equal ones the
        // later wins.
        if (offer->money > 0 && offer->money >= price) {
            if (!best || offer->money >= best->money) best = offer;
        } else if (best) {
            // Once one offer is acceptable, a higher one replaces it without a roll. At a price of
            // 20 with offers of 12 and 15, the 15 needs no roll of its own if the 12 was accepted.
            if (offer->money > best->money) best = offer;
        } else if (EvaluateContractOffer(*offer, isFreeAgent, isOffseason, isHardMode)) {
            best = offer;
        }
    }

    if (!best && listOfferedContract.size() >= 2 && !listOfferedContract.front()->isExtension) {
        // Greed 1.1 and a price of 25 ask for 27. A single refused offer leaves the earlier asking
        // price as it is.
        minAskedPriceForContract = std::floor(greedyness * price);
    }
    return best;
}

void SportsPlayer::acceptContract(std::shared_ptr<SportsContract> contract) {
    const bool isExtension = Require(contract, "contract").isExtension;
    // The parameter holds its own share of the contract, so clearing the list cannot destroy the
    // one being signed.
    listOfferedContract.clear();
    if (isExtension) {
        nextContract = std::move(contract);
    } else {
        currentContract = std::move(contract);
        nextContract = nullptr;
    }
    if (minAskedPriceForContract > 0) minAskedPriceForContract = 0;
    addOrRemoveMorale(SIGNING_MORALE_BONUS);
}

void SportsPlayer::addOneYearToContract() {
    if (currentContract) {
        if (currentContract->isMinorTeam) {
            // The first call after a farm year only brings him back to the main team; the contract
            // loses no year.
            currentContract->isMinorTeam = false;
            return;
        }
        currentContract->addOneYear();
        if (currentContract->remainingDuration > 0) return;
    }
    // Reached when the contract has run out or there was none. The extension takes over and
    // becomes an ordinary contract; without one he is left with no contract.
    currentContract = std::exchange(nextContract, nullptr);
    if (currentContract) currentContract->isExtension = false;
}

void SportsPlayer::GoesToFreeAgency() {
    // Integer division rounds down, so 7 becomes 3.
    popularity /= 2;
    listOfferedContract.clear();
}

}  // namespace torvek
