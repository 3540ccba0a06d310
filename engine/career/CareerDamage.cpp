#include "engine/career/CareerDamage.h"

#include <algorithm>
#include <exception>

#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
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
    // would play on differently. Its bytes are checked above, and a save of another type there is found when it loads.
    probe(DataContainer::PREFS_MINOR_TEAM, [&] { data.FindMinorTeam(); });

    // A save of another type in one of those places is known to the store once it has failed to load.
    for (std::string& key : saver.FindDamagedKeys(true)) keys.push_back(std::move(key));
    std::ranges::sort(keys);
    const auto [end, last] = std::ranges::unique(keys);
    keys.erase(end, last);
    return keys;
}

bool IsVital(const std::string& key) {
    return key == DataContainer::PREFS_PLAYER || key == DataContainer::PREFS_SEASON;
}

}  // namespace torvek::CareerDamage
