/*
 * Weighs how badly a basketball team needs players at each position, and takes its roster through
 * contract extensions, the change of season and retirements. Needs come from summed player
 * ratings, while contract and retirement decisions are handed to TeamContracts and Rosters, which
 * receive this team or its player list.
 */
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/league/TeamContracts.h"
#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {
namespace {

constexpr double RATING_WANTED_PER_POSITION = 200;
constexpr double NEED_FOR_EMPTY_POSITION = 2;
constexpr double MAX_NEED = 2.5;

int TotalRating(const BasketballPlayerList& players) {
    return ListExtensions::SumBy(players, &BasketballPlayer::GetPlayerRating);
}

}  // namespace

std::vector<TeamNeed> BasketballTeam::listTeamNeeds() const {
    OrderedMap<int, BasketballPlayerList> playersByPosition;
    // Indexing alone creates an empty list for the position, so one that nobody plays is still
    // weighed and reported.
    for (int position = 0; position < BasketballPlayer::POSITION_COUNT; ++position) playersByPosition[position];
    for (const auto& player : ListPlayers) playersByPosition[player->Position].push_back(player);

    std::vector<TeamNeed> needs;
    for (const auto& [position, players] : playersByPosition) {
        const double weight = CalculateTeamNeedsForPlayersAtPosition(players, RATING_WANTED_PER_POSITION);
        needs.push_back({std::to_string(position), weight});
    }
    return needs;
}

// With needTotal at 200, two players rated 60 and 50 give (200 - 110) / 100 = 0.9. Only the upper
// end is capped, so ratings above needTotal give a negative weight.
double BasketballTeam::CalculateTeamNeedsForPlayersAtPosition(const BasketballPlayerList& listPlayers,
                                                              double needTotal) const {
    // Tested before the roster limit, so even a full team reports a need of 2 at a position nobody
    // plays.
    if (listPlayers.empty()) return NEED_FOR_EMPTY_POSITION;
    // This counts the whole team in ListPlayers, not the listPlayers argument, which holds one
    // position.
    if (std::ssize(ListPlayers) >= MAX_PLAYERS_COUNT) return 0;
    return std::min(MAX_NEED, (needTotal - TotalRating(listPlayers)) / 100);
}

// The projection is the average player rating: ten players totalling 500 give 50.
int BasketballTeam::GetProjectedWins() const {
    return ToInt(Ratio(TotalRating(ListPlayers), static_cast<double>(ListPlayers.size())));
}

bool BasketballTeam::IsPlayerWorthyOfExtension(const BasketballPlayer& player) const {
    return TeamContracts::IsWorthyOfExtension(player);
}

void BasketballTeam::OffersExtensionToBestPlayers() {
    TeamContracts::OfferExtensions(*this, TeamContracts::Salary::RoundedDown);
}

void BasketballTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    TeamContracts::AskForExtensions(*this, postmanEngine);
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
    return Rosters::RetireOld(ListPlayers, isPlayerTeam);
}

}  // namespace torvek
