#include "engine/career/CareerDamage.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "engine/career/CareerKeys.h"
#include "engine/career/CareerSanity.h"
#include "engine/career/SportWiring.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/ScheduledSeason.h"
#include "engine/core/model/GameSaveMetadata.h"
#include "engine/core/model/MinorTeam.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/Season.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Entropy.h"
#include "platform/Log.h"

namespace torvek::CareerDamage {
namespace {

constexpr bool IN_SLOT = true;
constexpr const char* VITAL_KEYS[] = {DataContainer::PREFS_PLAYER, DataContainer::PREFS_SEASON};

// The entry of the list of careers for this slot, if it has one.
std::optional<GameSaveMetadata> ListedAs(const std::string& slot) {
    const auto saves = DataContainer::Instance().GetListGameSaves();
    if (!saves) return std::nullopt;
    const auto save = std::ranges::find(*saves, slot, &GameSaveMetadata::GameId);
    return save == saves->end() ? std::nullopt : std::optional(*save);
}

// A founded career shows its club in the list. One still to be founded has no file yet, or some of its first.
bool IsShownAsCareer(const std::string& slot) {
    const auto listed = ListedAs(slot);
    return listed && !listed->TeamName.empty();
}

// Whether the slot lacks each key. Not every store lists its keys: those that do not are asked for each.
class Absence {
public:
    explicit Absence(IDataSaver& saver) : saver(saver), listed(ToSet(saver.ListSavedKeys(IN_SLOT))) {}

    bool operator()(const std::string& key) const { return !listed.contains(key) && !saver.Holds(key, IN_SLOT); }

private:
    static std::set<std::string> ToSet(std::vector<std::string> keys) {
        return {std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end())};
    }

    IDataSaver& saver;
    const std::set<std::string> listed;
};

// A career as the check reads it: the store whose current slot holds it, and how its coach, league and farm team are
// loaded. A slot's are the game's own, which it goes on with; a backup's are read beside them and dropped.
struct Reading {
    IDataSaver& store;
    CareerSanity::Loads loads;
    std::function<void()> loadFarmTeam;
    bool hasWitness = false;  // a slot has its backup to say what it held; a backup has none
};

// The days that the league lists, as the files of the others may have gone with the year. A league that does not load
// is damage already.
std::vector<std::string> DaysListed(const CareerSanity::Loads& loads) {
    try {
        if (const std::shared_ptr<Season> season = loads.league()) return season->listGamedaysIds;
    } catch (const std::exception&) {
    }
    return {};
}

// The backup is the witness of what the career had: each file of it that the game does not remove itself in play,
// and that the slot lacks, is lost. Only the keys that the table lists are judged, as a file of a later version's
// is neither damage nor the career's.
std::vector<std::string> FindLostFiles(IDataSaver& store, const CareerSanity::Loads& loads,
                                       bool isLeagueDamaged = false) {
    if (store.GetCurrentGameId().empty() || !store.HasBackup()) return {};
    const std::shared_ptr<IDataSaver> backup = store.Twin();
    backup->SetCurrentGameId(store.GetCurrentGameId());
    backup->LookIntoBackup();
    const std::shared_ptr<const StoredKeys> table = store.GetStoredKeys();
    const std::vector<std::string> days = isLeagueDamaged ? std::vector<std::string>() : DaysListed(loads);
    const Absence isMissing(store);
    std::vector<std::string> lost;
    for (std::string& key : backup->ListSavedKeys(IN_SLOT)) {
        if (key == PREFS_GIVEN_UP) continue;
        if (table && !table->ListedAs(key, IN_SLOT)) continue;
        if (CareerKeys::MayBeRemovedInPlay(key, days)) continue;
        if (isMissing(key)) lost.push_back(std::move(key));
    }
    return lost;
}

void AddMissingVitals(IDataSaver& store, std::vector<std::string>& keys, bool mustHoldCareer) {
    if (!mustHoldCareer) return;
    const Absence isMissing(store);
    for (const char* key : VITAL_KEYS) {
        if (isMissing(key)) keys.emplace_back(key);
    }
}

// The season stops for good at a day that it cannot find. Its days are written before it, so a career that lacks one
// that it has still to play has lost it. A league that is damaged or at a day outside its schedule is damage already.
void AddMissingDaysToPlay(const Reading& career, std::vector<std::string>& keys) {
    if (ListExtensions::Contains(keys, DataContainer::PREFS_SEASON)) return;
    std::shared_ptr<Season> season;
    try {
        season = career.loads.league();
    } catch (const std::exception&) {
        return;
    }
    if (!season) return;
    const std::vector<std::string>& days = season->listGamedaysIds;
    const Absence isMissing(career.store);
    const auto today = std::clamp<std::ptrdiff_t>(season->currentDay, 0, std::ssize(days));
    for (auto day = days.begin() + today; day != days.end(); ++day) {
        const std::string key = DataContainer::PREFS_GAMEDAY + *day;
        if (isMissing(key)) keys.push_back(key);
    }
}

// Values that no game writes are damage as much as bytes that no save holds, and are set aside alike.
void AddImpossibleValues(const Reading& career, std::vector<std::string>& keys) {
    for (CareerSanity::Finding& finding : CareerSanity::FindIn(career.store, career.loads, keys)) {
        Log::Write(Log::Kind::Warning, finding.key + " holds what no game writes: " + finding.what);
        career.store.CountAsDamaged(finding.key, IN_SLOT);
        keys.push_back(std::move(finding.key));
    }
}

void SortOut(std::vector<std::string>& keys) {
    std::ranges::sort(keys);
    const auto [end, last] = std::ranges::unique(keys);
    keys.erase(end, last);
}

// The one judge of whether a slot or a backup would open. What the bytes alone show is not loaded again: that would
// only log the damage once more.
std::vector<std::string> Find(const Reading& career, bool mustHoldCareer) {
    std::vector<std::string> keys = career.store.FindDamagedKeys(IN_SLOT);
    const auto probe = [&](const char* key, const auto& load) {
        if (ListExtensions::Contains(keys, key)) return;
        try {
            load();
        } catch (const std::exception&) {
            keys.emplace_back(key);  // a league of another sport
        }
    };
    probe(DataContainer::PREFS_PLAYER, career.loads.coach);
    probe(DataContainer::PREFS_SEASON, career.loads.league);
    // Not the game in progress: making its objects draws their ids from the career's dice, so that the resumed game
    // would play on differently. The store has read it above with dice of its own, and dropped it.
    probe(DataContainer::PREFS_MINOR_TEAM, career.loadFarmTeam);

    // A save of another type in one of those places is known to the store once it has failed to load.
    for (std::string& key : career.store.FindFailedLoads(IN_SLOT)) keys.push_back(std::move(key));
    AddMissingVitals(career.store, keys, mustHoldCareer);
    if (career.hasWitness) {
        const auto givenUp = ListExtensions::Contains(keys, PREFS_GIVEN_UP)
                                 ? std::nullopt
                                 : career.store.Load<std::vector<std::string>>(PREFS_GIVEN_UP, IN_SLOT);
        const bool isLeagueDamaged = ListExtensions::Contains(keys, DataContainer::PREFS_SEASON);
        for (std::string& key : FindLostFiles(career.store, career.loads, isLeagueDamaged)) {
            if (!givenUp || !ListExtensions::Contains(*givenUp, key)) keys.push_back(std::move(key));
        }
    }
    AddImpossibleValues(career, keys);
    AddMissingDaysToPlay(career, keys);
    SortOut(keys);
    return keys;
}

}  // namespace

namespace {

CareerSanity::Loads CareerLoads() {
    return {.coach = [] { return DataContainer::Instance().GetPlayer(); },
            .league = [] { return std::shared_ptr<Season>(SportWiring::Current().GetSeason()); }};
}

}  // namespace

std::vector<std::string> FindInSlot() {
    DataContainer& data = DataContainer::Instance();
    IDataSaver& saver = data.GetDataSaver();
    const Reading slot{
        .store = saver,
        .loads = CareerLoads(),
        .loadFarmTeam = [&] { data.FindMinorTeam(); },
        .hasWitness = true,
    };
    return Find(slot, IsShownAsCareer(saver.GetCurrentGameId()));
}

// The store asks before each backup, for the open career, whose league is the one that the game has loaded. Another
// store's slot is read as a backup is, beside it.
std::vector<std::string> FindLostOf(IDataSaver& store) {
    if (&store == &DataContainer::Instance().GetDataSaver()) return FindLostFiles(store, CareerLoads());
    Entropy::Source scratch(0);
    const Entropy::Use aside(scratch);
    const std::shared_ptr<IDataSaver> twin = store.Twin();
    twin->SetCurrentGameId(store.GetCurrentGameId());
    const CareerSanity::Loads loads{
        .coach = [] { return std::shared_ptr<PlayerProfile>(); },
        .league =
            [&] { return std::shared_ptr<Season>(twin->Load<ScheduledSeason>(DataContainer::PREFS_SEASON, IN_SLOT)); }};
    return FindLostFiles(*twin, loads);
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

void PlayOnWithout() {
    IDataSaver& saver = DataContainer::Instance().GetDataSaver();
    std::vector<std::string> givenUp =
        saver.Load<std::vector<std::string>>(PREFS_GIVEN_UP, IN_SLOT).value_or(std::vector<std::string>());
    for (std::string& key : FindInSlot()) {
        if (HarmOf(key) != Harm::Forbidden && !ListExtensions::Contains(givenUp, key))
            givenUp.push_back(std::move(key));
    }
    if (!givenUp.empty()) saver.Save(PREFS_GIVEN_UP, givenUp, IN_SLOT);
    saver.SetDamagedKeysAside(IN_SLOT);
}

void ForgetGivenUp() {
    IDataSaver& saver = DataContainer::Instance().GetDataSaver();
    if (saver.Holds(PREFS_GIVEN_UP, IN_SLOT)) saver.Delete(PREFS_GIVEN_UP, IN_SLOT);
}

bool IsVital(const std::string& key) {
    return key == DataContainer::PREFS_PLAYER || key == DataContainer::PREFS_SEASON || IsDayToPlay(key);
}

Harm HarmOf(const std::string& key) {
    IDataSaver& saver = DataContainer::Instance().GetDataSaver();
    if (saver.IsForbidden(key, IN_SLOT)) return Harm::Forbidden;
    if (!saver.Holds(key, IN_SLOT)) return Harm::Missing;
    return Harm::Unreadable;
}

// Not every store lists its folders, so a slot that holds anything at all is there.
bool IsLastSlotGone() {
    IDataSaver& saver = DataContainer::Instance().GetDataSaver();
    const std::string slot = saver.GetCurrentGameId();
    if (slot.empty() || !saver.ListSavedKeys(IN_SLOT).empty()) return false;
    if (std::ranges::any_of(VITAL_KEYS, [&](const char* key) { return saver.Holds(key, IN_SLOT); })) return false;
    const auto listed = ListedAs(slot);
    return !listed || !listed->TeamName.empty();
}

// Read by a twin of the store, so that an open career goes on saving in its slot and keeps all that it has loaded.
// Loading the backup's league makes objects, whose ids must not come from the career's dice.
std::vector<std::string> FindInBackupOf(IDataSaver& store) {
    Entropy::Source scratch(0);
    const Entropy::Use aside(scratch);
    const std::shared_ptr<IDataSaver> twin = store.Twin();
    twin->SetCurrentGameId(store.GetCurrentGameId());
    twin->LookIntoBackup();
    std::shared_ptr<PlayerProfile> coach;
    std::shared_ptr<Season> league;
    const Reading backup{
        .store = *twin,
        .loads = {.coach =
                      [&] {
                          if (!coach) coach = twin->Load<PlayerProfile>(DataContainer::PREFS_PLAYER, IN_SLOT);
                          return coach;
                      },
                  .league =
                      [&] {
                          if (!league) league = twin->Load<ScheduledSeason>(DataContainer::PREFS_SEASON, IN_SLOT);
                          return league;
                      }},
        .loadFarmTeam = [&] { twin->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM, IN_SLOT); },
    };
    return Find(backup, true);
}

std::vector<std::string> FindInBackup() {
    return FindInBackupOf(DataContainer::Instance().GetDataSaver());
}

bool HasBackup() {
    return DataContainer::Instance().GetDataSaver().HasBackup();
}

bool CanRestoreBackup() {
    return HasBackup() && FindInBackup().empty();
}

}  // namespace torvek::CareerDamage
