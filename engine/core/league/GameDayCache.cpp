/*
 * Loads schedule days on demand, keeps them in one map, and writes back those whose results differ
 * from a remembered text. Get and Add fill the map; SaveChanged rebuilds the text of each day
 * through ResultsOf, stores the differing days in one call and then remembers their new texts.
 */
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
    // storedResults stays empty here, while ResultsOf starts with the day's id, so a new day
    // counts as changed at the next save.
    days[id].gameDay = gameDay;
}

void GameDayCache::SaveChanged() {
    std::vector<std::shared_ptr<GameDay>> changed;
    std::vector<std::pair<Entry*, std::string>> results;
    for (auto day = days.begin(); day != days.end(); ++day) {
        Entry& entry = day.value();
        if (!entry.gameDay) continue;
        std::string dayResults = ResultsOf(*entry.gameDay);
        if (dayResults == entry.storedResults) continue;
        entry.gameDay->PrepareForSave();
        changed.push_back(entry.gameDay);
        results.emplace_back(&entry, std::move(dayResults));
    }
    if (changed.empty()) return;
    DataContainer::Instance().saveGameDays(changed);
    // The texts are taken over after the save call has returned. If it throws, the old ones remain
    // and the same days are tried again next time.
    for (auto& [entry, dayResults] : results) entry->storedResults = std::move(dayResults);
}

// Box scores arrive together with the final score, so they need no comparing.
std::string GameDayCache::ResultsOf(const GameDay& gameDay) const {
    // Day "d1" with game "g7" at 3 to 2 gives "d1g73-2"; any new score changes the text.
    std::string results = gameDay.id;
    for (const auto& game : gamesOf(gameDay)) {
        results.append(game->id).append(std::to_string(game->getHomeTeamScore()));
        results.append("-").append(std::to_string(game->getVisitorTeamScore()));
    }
    return results;
}

}  // namespace torvek
