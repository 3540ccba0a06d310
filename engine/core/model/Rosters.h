#pragma once

#include <algorithm>
#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Lists.h"
#include "engine/core/model/SportsPlayer.h"
#include "engine/core/util/Require.h"

// What every sport does with a list of its own players.
namespace torvek::Rosters {

template <class Player>
using Of = std::vector<std::shared_ptr<Player>>;

template <class Player>
bool Contains(const Of<Player>& roster, std::string_view playerId) {
    return std::ranges::any_of(roster, [playerId](const auto& player) { return player->id == playerId; });
}

// Takes the first player with that id off the roster and returns him, or null.
template <class Player>
std::shared_ptr<Player> RemoveById(Of<Player>& roster, std::string_view playerId) {
    const auto found = std::ranges::find_if(roster, [playerId](const auto& player) { return player->id == playerId; });
    if (found == roster.end()) return nullptr;
    std::shared_ptr<Player> removed = std::move(*found);
    roster.erase(found);
    return removed;
}

template <class Player, class Other>
void RemoveAll(Of<Player>& roster, const Of<Other>& leaving) {
    Of<Player> staying;
    for (const auto& player : roster) {
        if (!Contains(leaving, player->id)) staying.push_back(player);
    }
    roster = std::move(staying);
}

// Throws when either is not on the roster.
template <class Player>
void Swap(Of<Player>& roster, std::string_view firstId, std::string_view secondId) {
    const auto placeOf = [&roster](std::string_view playerId) {
        const auto place = std::ranges::find(roster, playerId, &Player::id);
        if (place == roster.end()) ThrowMissing("player to swap");
        return place;
    };
    std::iter_swap(placeOf(firstId), placeOf(secondId));
}

// Takes off the roster, and returns, those who are too old to play on. The coach's own players last longer.
template <class Player>
Of<Player> RetireOld(Of<Player>& roster, bool isCoachTeam) {
    const int ageToRetire = isCoachTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    Of<Player> retired;
    for (const auto& player : roster) {
        if (player->shouldRetireBecauseOfAge(ageToRetire)) retired.push_back(player);
    }
    RemoveAll(roster, retired);
    return retired;
}

template <class Player>
double CurrentPayroll(const Of<Player>& roster) {
    double total = 0;
    for (const auto& player : roster) total += player->CurrentSalary();
    return total;
}

template <class Player>
double NextYearPayroll(const Of<Player>& roster) {
    double total = 0;
    for (const auto& player : roster) total += player->getNextYearMoneyContract();
    return total;
}

// The highest rated, the first of equals; null for an empty list.
template <class Player>
std::shared_ptr<Player> BestRated(const Of<Player>& roster) {
    std::shared_ptr<Player> best;
    int bestRating = 0;
    for (const auto& player : roster) {
        const int rating = player->GetPlayerRating();
        if (best && rating <= bestRating) continue;
        best = player;
        bestRating = rating;
    }
    return best;
}

inline constexpr int MAX_JERSEY_NUMBER = 98;
using WornJerseys = std::bitset<MAX_JERSEY_NUMBER + 1>;
std::optional<int> DrawFreeJersey(const WornJerseys& worn);

// A number from 1 to 98 that nobody on the roster wears; none when all are taken.
template <class Player>
std::optional<int> DrawFreeJersey(const Of<Player>& roster) {
    WornJerseys worn;
    for (const auto& player : roster) {
        if (player->JerseyNumber >= 1 && player->JerseyNumber <= MAX_JERSEY_NUMBER) worn.set(player->JerseyNumber);
    }
    return DrawFreeJersey(worn);
}

}  // namespace torvek::Rosters
