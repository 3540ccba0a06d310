#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/OrderedMap.h"

namespace torvek {

class GameDay;
class GameScore;

using GameScoreList = std::vector<std::shared_ptr<GameScore>>;

// The schedule days that a season has in memory. It remembers which results each day had when it was last stored, so
// that a save writes only the days that have changed.
class GameDayCache {
public:
    using GamesOf = GameScoreList (*)(const GameDay& gameDay);

    explicit GameDayCache(GamesOf gamesOf) : gamesOf(gamesOf) {}

    bool Contains(const std::string& id) const { return days.contains(id); }
    std::size_t Size() const { return days.size(); }

    // Reads the day from the store unless it is here. A day that is missing there stays null until Clear.
    std::shared_ptr<GameDay> Get(const std::string& id);

    // A day that the store does not have yet. Throws when its id is taken.
    void Add(const std::shared_ptr<GameDay>& gameDay);

    void MarkChanged(const std::string& id) { days.at(id).storedResults.clear(); }
    void SaveChanged();  // together
    void Clear() { days.clear(); }

    const GamesOf gamesOf;

private:
    struct Entry {
        std::shared_ptr<GameDay> gameDay;
        std::string storedResults;  // empty when the stored day is known to be out of date
    };

    std::string ResultsOf(const GameDay& gameDay) const;

    OrderedMap<std::string, Entry> days;
};

}  // namespace torvek
