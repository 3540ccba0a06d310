/*
 * Creates contracts for generated players and deals with expiring ones. Generation puts a contract
 * straight onto the player, while an extension is only added to his list of offers. Offers and the
 * players' own requests both walk the roster for contracts that soon expire, but the requests skip
 * the rating test.
 */
#include "engine/core/league/TeamContracts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/model/SportsPlayer.h"
#include "engine/core/model/SportsTeam.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/RandomExtension.h"
#include "platform/Log.h"

namespace torvek::TeamContracts {
namespace {

constexpr int MAX_GENERATED_SALARY = 25;

constexpr int MIN_RATING_FOR_EXTENSION = 85;
constexpr double MAX_BUDGET_SHARE_PER_EXTENSION = 0.15;

constexpr double CHANCE_TO_ASK_FOR_EXTENSION = 0.1;
constexpr int MORALE_WHEN_UNEXTENDED = -16;

int GuaranteedYears(int playerLevel) {
    switch (playerLevel) {
        case SportsPlayer::PLAYER_LEVEL_ALL_STAR: return 3;
        case SportsPlayer::PLAYER_LEVEL_ELITE: return 2;
        default: return 1;
    }
}

}  // namespace

void Sign(SportsPlayer& player, int years, double salary) {
    player.currentContract = std::make_shared<SportsContract>(years, salary, false, false);
}

void SignAtTeamGeneration(SportsPlayer& player) {
    const int years = GuaranteedYears(player.playerLevel);
    if (player.playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) {
        Sign(player, years, 0);
    } else {
        // Adds a year at random, so an all-star gets 3 or 4 years and an elite player 2 or 3. A
        // price of 30 is cut to a salary of 25.
        const int extraYear = RandomExtension::GetRandomBool() ? 1 : 0;
        Sign(player, years + extraYear, std::min(player.GetPlayerPrice(), MAX_GENERATED_SALARY));
    }
}

bool IsWorthyOfExtension(const SportsPlayer& player) {
    return player.GetPlayerRating() >= MIN_RATING_FOR_EXTENSION;
}

void OfferExtensions(const SportsTeam& team, Salary salaryKind) {
    double budget = team.moneyForExtension();
    // The cap is taken from the starting budget and does not shrink as offers go out. With 40 to
    // spend it is 6, so a player priced at 10 is offered 6 and 34 remains.
    const double maxOffer = MAX_BUDGET_SHARE_PER_EXTENSION * budget;
    for (const auto& player : team.Roster()) {
        if (budget <= 0) return;
        if (!player->isContractSoonExpiring() || !IsWorthyOfExtension(*player)) continue;

        const double offer = std::min<double>(player->GetPlayerPriceForTrade(), maxOffer);
        // Skips rather than stops, since a cheaper player later in the roster may still fit. An
        // offer equal to the remaining budget is skipped too.
        if (budget <= offer) continue;
        const double salary = salaryKind == Salary::RoundedDown ? std::floor(offer) : offer;
        player->listOfferedContract.push_back(std::make_shared<SportsContract>(
            player->getYearsWantedForContract(), salary, true, false, team.id, team.popularity));
        // The rounded salary is deducted, so what rounding saves stays available for later
        // players.
        budget -= salary;
        Logger::Log(team.city + " is offering a contract to " + player->name);
    }
}

void AskForExtensions(SportsTeam& team, IPostmanEngine& postmanEngine) {
    for (const auto& player : team.Roster()) {
        if (player->isContractSoonExpiring() && RandomExtension::NextDouble() < CHANCE_TO_ASK_FOR_EXTENSION) {
            postmanEngine.sendContractExpiringMessage(team, *player);
            player->addOrRemoveMorale(MORALE_WHEN_UNEXTENDED);
        }
    }
}

}  // namespace torvek::TeamContracts
