/*
 * Takes baseball's legends from the shipped batters' free agents and ranks them by career OPS.
 */
#include "engine/narrative/story/BaseballNeverendingEngine.h"

#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek {

PlayerList BaseballNeverendingEngine::Legends() const {
    const auto& rosters = BaseballDataContainer::Instance().getExistingBatters();
    return ToPlayerList(ListExtensions::GetValueOrDefault(rosters, std::string(SportsTeam::FREE_AGENTS_NAME)));
}

double BaseballNeverendingEngine::StarQuality(const SportsPlayer& legend) const {
    // The reference cast throws std::bad_cast for a legend who is not a batter.
    return dynamic_cast<const BaseballBatter&>(legend).CareerOps();
}

}  // namespace torvek
