#include "engine/career/CareerDamage.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"

namespace torvek::CareerDamage {

// What the bytes alone show is not loaded again: that would only log the damage once more.
std::vector<std::string> FindInSlot() {
    DataContainer& data = DataContainer::Instance();
    IDataSaver& saver = data.GetDataSaver();
    std::vector<std::string> keys = saver.FindDamagedKeys(true);
    const auto probe = [&](const char* key, auto load) {
        if (ListExtensions::Contains(keys, key)) return;
        try {
            load();
        } catch (const std::exception&) {
            keys.emplace_back(key);  // a league of another sport
        }
    };
    probe(DataContainer::PREFS_PLAYER, [&] { data.GetPlayer(); });
    probe(DataContainer::PREFS_SEASON, [] { SportWiring::Current().GetSeason(); });
    // Not the game in progress: making its objects draws their ids from the career's dice, so that the resumed game
    // would play on differently. The store has read it above with dice of its own, and dropped it.
    probe(DataContainer::PREFS_MINOR_TEAM, [&] { data.FindMinorTeam(); });

    // A save of another type in one of those places is known to the store once it has failed to load.
    for (std::string& key : saver.FindFailedLoads(true)) keys.push_back(std::move(key));
    std::ranges::sort(keys);
    const auto [end, last] = std::ranges::unique(keys);
    keys.erase(end, last);
    return keys;
}

namespace {

// The season stops at a day of its schedule that it cannot find, so only the days that it has played may go.
bool IsDayToPlay(const std::string& key) {
    const std::string_view prefix = DataContainer::PREFS_GAMEDAY;
    if (!key.starts_with(prefix)) return false;
    try {
        const auto season = SportWiring::Current().GetSeason();
        if (!season) return false;
        const std::vector<std::string>& days = season->listGamedaysIds;
        const auto day = std::ranges::find(days, key.substr(prefix.size()));
        return day != days.end() && day - days.begin() >= season->currentDay;
    } catch (const std::exception&) {
        return false;  // the league itself is damage
    }
}

}  // namespace

bool IsVital(const std::string& key) {
    return key == DataContainer::PREFS_PLAYER || key == DataContainer::PREFS_SEASON || IsDayToPlay(key);
}

}  // namespace torvek::CareerDamage
