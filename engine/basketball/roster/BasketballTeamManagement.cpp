#include <cmath>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/narrative/IPostmanEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {
namespace {

constexpr double RATING_WANTED_PER_POSITION = 200;
constexpr double NEED_FOR_EMPTY_POSITION = 2;
constexpr double MAX_NEED = 2.5;

constexpr int MIN_RATING_FOR_EXTENSION = 85;
constexpr double MAX_BUDGET_SHARE_PER_EXTENSION = 0.15;

constexpr double CHANCE_TO_ASK_FOR_EXTENSION = 0.1;
constexpr int MORALE_WHEN_UNEXTENDED = -16;

int TotalRating(const BasketballPlayerList& players) {
    return ListExtensions::SumBy(players, &BasketballPlayer::GetPlayerRating);
}

}  // namespace

std::vector<TeamNeed> BasketballTeam::listTeamNeeds() const {
    OrderedMap<int, BasketballPlayerList> playersByPosition;
    for (int position = 0; position < BasketballPlayer::POSITION_COUNT; ++position) playersByPosition[position];
    for (const auto& player : ListPlayers) playersByPosition[player->Position].push_back(player);

    std::vector<TeamNeed> needs;
    for (const auto& [position, players] : playersByPosition) {
        const double weight = CalculateTeamNeedsForPlayersAtPosition(players, RATING_WANTED_PER_POSITION);
        needs.push_back({std::to_string(position), weight});
    }
    return needs;
}

double BasketballTeam::CalculateTeamNeedsForPlayersAtPosition(const BasketballPlayerList& listPlayers,
                                                              double needTotal) const {
    if (listPlayers.empty()) return NEED_FOR_EMPTY_POSITION;
    if (std::ssize(ListPlayers) >= MAX_PLAYERS_COUNT) return 0;
    return std::min(MAX_NEED, (needTotal - TotalRating(listPlayers)) / 100);
}

int BasketballTeam::GetProjectedWins() const {
    return ToInt(Ratio(TotalRating(ListPlayers), static_cast<double>(ListPlayers.size())));
}

bool BasketballTeam::IsPlayerWorthyOfExtension(const BasketballPlayer& player) const {
    return player.GetPlayerRating() >= MIN_RATING_FOR_EXTENSION;
}

void BasketballTeam::OffersExtensionToBestPlayers() {
    double budget = moneyForExtension();
    const double maxOffer = MAX_BUDGET_SHARE_PER_EXTENSION * budget;
    for (const auto& player : ListPlayers) {
        if (budget <= 0) return;
        if (!player->isContractSoonExpiring() || !IsPlayerWorthyOfExtension(*player)) continue;

        const double offer = std::min<double>(player->GetPlayerPriceForTrade(), maxOffer);
        if (budget <= offer) continue;
        const double salary = std::floor(offer);
        player->listOfferedContract.push_back(
            std::make_shared<SportsContract>(player->getYearsWantedForContract(), salary, true, false, id, popularity));
        budget -= salary;
        Logger::Log(city + " is offering a contract to " + player->name);
    }
}

void BasketballTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    for (const auto& player : ListPlayers) {
        if (player->isContractSoonExpiring() && RandomExtension::NextDouble() < CHANCE_TO_ASK_FOR_EXTENSION) {
            postmanEngine.sendContractExpiringMessage(*this, *player);
            player->addOrRemoveMorale(MORALE_WHEN_UNEXTENDED);
        }
    }
}

void BasketballTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason) {
    for (const auto& player : ListPlayers) {
        if (reinitStatsForNewSeason) {
            player->UpdatePlayerAfterSeason(isPreseason);
        } else {
            player->evolvePlayerIfNeeded();
        }
    }
    reinitElo();
    if (shouldChangeStrategy) ChangeStrategy();
}

BasketballPlayerList BasketballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int ageToRetire = isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    BasketballPlayerList retired = ListExtensions::Where(
        ListPlayers, [ageToRetire](const auto& player) { return player->shouldRetireBecauseOfAge(ageToRetire); });
    for (const auto& player : retired) ReleasePlayer(*player);
    return retired;
}

}  // namespace torvek
