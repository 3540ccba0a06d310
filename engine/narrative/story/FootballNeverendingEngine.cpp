/*
 * Feeds football's shipped free agents to the shared story, which ranks them by rating.
 */
#include "engine/narrative/story/FootballNeverendingEngine.h"

#include "engine/core/util/ListExtensions.h"
#include "engine/football/season/FootballDataContainer.h"

namespace torvek {

PlayerList FootballNeverendingEngine::Legends() const {
    const auto& rosters = FootballDataContainer::Instance().getExistingPlayers();
    return ToPlayerList(ListExtensions::GetValueOrDefault(rosters, std::string(SportsTeam::FREE_AGENTS_NAME)));
}

double FootballNeverendingEngine::StarQuality(const SportsPlayer& legend) const {
    // The rating is read straight from the legend, with no copy to work out first.
    return legend.GetPlayerRating();
}

}  // namespace torvek
