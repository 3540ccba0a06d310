#include "engine/core/league/GameDayCache.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/model/GameDay.h"
#include "engine/core/model/GameScore.h"
#include "engine/core/util/Require.h"

namespace torvek {

std::shared_ptr<GameDay> GameDayCache::Get(const std::string& id) {
    if (!Contains(id)) {
        const auto gameDay = DataContainer::Instance().getGameDay<GameDay>(id);
        days[id] = {gameDay, gameDay ? ResultsOf(*gameDay) : std::string()};
    }
    return days.at(id).gameDay;
}

void GameDayCache::Add(const std::shared_ptr<GameDay>& gameDay) {
    const std::string& id = Require(gameDay, "game day").id;
    if (Contains(id)) throw std::invalid_argument("The schedule already has the day " + id);
    days[id].gameDay = gameDay;
}

void GameDayCache::SaveIfChanged(const std::string& id) {
    Entry& entry = days.at(id);
    if (!entry.gameDay) return;

    std::string results = ResultsOf(*entry.gameDay);
    if (results == entry.storedResults) return;
    entry.gameDay->PrepareForSave();
    DataContainer::Instance().saveGameDay(entry.gameDay);
    entry.storedResults = std::move(results);
}

void GameDayCache::SaveChanged() {
    for (const auto& [id, entry] : days) SaveIfChanged(id);
}

// Box scores arrive together with the final score, so they need no comparing.
std::string GameDayCache::ResultsOf(const GameDay& gameDay) const {
    std::string results = gameDay.id;
    for (const auto& game : gamesOf(gameDay)) {
        results.append(game->id).append(std::to_string(game->getHomeTeamScore()));
        results.append("-").append(std::to_string(game->getVisitorTeamScore()));
    }
    return results;
}

}  // namespace torvek
