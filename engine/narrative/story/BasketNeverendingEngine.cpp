#include "engine/narrative/story/BasketNeverendingEngine.h"

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {

PlayerList BasketNeverendingEngine::Legends() const {
    const auto& rosters = BasketballDataContainer::Instance().getExistingPlayers();
    return ToPlayerList(ListExtensions::GetValueOrDefault(rosters, std::string(SportsTeam::FREE_AGENTS_NAME)));
}

// A shipped legend has career totals only, and no rating until his rates have been worked out.
double BasketNeverendingEngine::StarQuality(const SportsPlayer& legend) const {
    BasketballPlayer rated = dynamic_cast<const BasketballPlayer&>(legend);
    rated.CalculateBaseStats();
    return rated.GetPlayerRating();
}

}  // namespace torvek
