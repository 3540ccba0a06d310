#include "engine/core/rules/CoachOffers.h"

#include "engine/core/model/Season.h"
#include "engine/core/model/SportsTeam.h"

namespace torvek::CoachOffers {

double GetRemainingMoney(const Season& season, const SportsTeam& coachTeam, bool isExtension) {
    double money = isExtension ? coachTeam.moneyForExtension() : coachTeam.moneyForFreeAgents();
    money -= GetMoneyEngagedInContractsForTeam(coachTeam, coachTeam);
    if (const auto pool = season.FreeAgentPool()) money -= GetMoneyEngagedInContractsForTeam(*pool, coachTeam);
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
    if (money < MIN_MONEY || GetRemainingMoney(season, coachTeam, isExtension) < money) return false;

    const int fanFactor = isExtension ? SportsContract::DEFAULT_FAN_FACTOR : coachTeam.popularity;
    player.listOfferedContract.push_back(
        std::make_shared<SportsContract>(years, money, isExtension, false, coachTeam.id, fanFactor));
    return true;
}

}  // namespace torvek::CoachOffers
