#include "engine/core/persistence/IDataSaver.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/Entropy.h"
#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view SLOT_PREFIX = "Save_";
constexpr std::string_view BACKUP_ENDING = "_bck";

void RequirePlainName(std::string_view name) {
    constexpr std::string_view FORBIDDEN_CHARACTERS = "/\\\0"sv;
    if (name.find_first_of(FORBIDDEN_CHARACTERS) != name.npos || name.find("..") != name.npos) {
        throw std::invalid_argument(fmt::format("\"{}\" cannot be the name of a save", Printable(name)));
    }
}

// A '_' after the prefix names a slot's backup or a copy in progress ("Save_x_bck", "…_new", "…_old"), never a career:
// a career opened there would play on over its own backup. The game makes its ids of printable letters, and an id of
// other bytes, from an edited file, would reach the terminal in every message that names a path of the slot.
bool IsSlotId(std::string_view id) {
    return id.find('_') == id.npos && Printable(id) == id;
}

// What the last whole read of each place found: the bytes, and the type that they read to the end as. The same bytes
// read the same way again, so that the checks of one tap, by any store, go through each file once. Shared by all
// stores, since all of them on files share the files.
class SoundReads {
public:
    std::optional<std::string> TypeOf(const std::string& folder, const std::string& key, const std::string& bytes) {
        const std::lock_guard lock(mutex);
        const auto read = reads.find({folder, key});
        if (read == reads.end() || read->second.bytes != bytes) return std::nullopt;
        return read->second.type;
    }

    void Note(const std::string& folder, const std::string& key, std::string bytes, std::string type) {
        const std::lock_guard lock(mutex);
        reads[{folder, key}] = {std::move(bytes), std::move(type)};
    }

    // What is no longer there is not kept.
    void KeepOnly(const std::string& folder, const std::vector<std::string>& keys) {
        const std::lock_guard lock(mutex);
        std::erase_if(reads, [&](const auto& read) {
            return read.first.first == folder && std::ranges::find(keys, read.first.second) == keys.end();
        });
    }

private:
    struct Read {
        std::string bytes;
        std::string type;
    };

    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Read> reads;  // by folder and key
};

}  // namespace

void IDataSaver::Delete(std::string_view key, bool useGameId) {
    Save(key, nullptr, useGameId);
}

Task<> IDataSaver::DeleteAsync(std::string_view key, bool useGameId) {
    return SaveAsync(key, nullptr, useGameId);
}

// The bytes are fetched first, in one go, as not every store may be read from two threads, and then read whole by a few
// threads at once: the days of a season are most of what opening a career costs.
std::vector<std::string> IDataSaver::FindDamagedKeys(bool useGameId) {
    std::vector<std::string> keys = ListSavedKeys(useGameId);
    ProcessWide<SoundReads>().KeepOnly(getFolderName(useGameId), keys);
    struct Read {
        std::size_t index;
        Place place;
        std::string bytes;
    };
    std::vector<char> isDamaged(keys.size(), false);
    std::vector<std::size_t> toRead;
    std::vector<Place> places;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        Place place = PlaceOf(keys[index], useGameId);
        if (HasFailedLoad(place)) {
            isDamaged[index] = true;
        } else {
            toRead.push_back(index);
            places.push_back(std::move(place));
        }
    }
    std::vector<Reading> readings = ReadEach(places);
    std::vector<Read> reads;
    for (std::size_t at = 0; at < toRead.size(); ++at) {
        if (readings[at].hasFailed) {
            isDamaged[toRead[at]] = true;
        } else if (readings[at].bytes) {
            reads.push_back({toRead[at], std::move(places[at]), std::move(*readings[at].bytes)});
        }
    }

    std::atomic<std::size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto judge = [&] {
        try {
            for (std::size_t at = next++; at < reads.size(); at = next++) {
                Read& read = reads[at];
                isDamaged[read.index] = AreDamaged(read.place, useGameId, std::move(read.bytes));
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            failure = std::current_exception();
        }
    };
    {
        constexpr unsigned MAX_JUDGES = 4;
        constexpr std::size_t FILES_A_JUDGE = 8;
        const auto judges = std::min<std::size_t>(
            {std::max(1U, std::thread::hardware_concurrency()), MAX_JUDGES, reads.size() / FILES_A_JUDGE + 1});
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 1; helper < judges; ++helper) helpers.emplace_back(judge);
        judge();
    }
    if (failure) std::rethrow_exception(failure);

    std::vector<std::string> damaged;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (isDamaged[index]) damaged.push_back(std::move(keys[index]));
    }
    return damaged;
}

std::vector<std::string> IDataSaver::FindFailedLoads(bool useGameId) {
    const std::string folder = getFolderName(useGameId);
    std::vector<std::string> keys;
    const std::lock_guard lock(failedLoadsMutex);
    for (const auto& [failedFolder, key] : failedLoads) {
        if (failedFolder == folder) keys.push_back(key);
    }
    return keys;
}

void IDataSaver::SetDamagedKeysAside(bool useGameId) {
    for (const std::string& key : FindDamagedKeys(useGameId)) {
        OnUnreadable(PlaceOf(key, useGameId));
        Delete(key, useGameId);
    }
}

void IDataSaver::CountAsDamaged(std::string_view key, bool useGameId) {
    const Place place = PlaceOf(key, useGameId);
    SetFailedLoad(place, true);
    OnUnreadable(place);
}

void IDataSaver::ForgetFailedLoads(const std::string& folder) {
    const std::lock_guard lock(failedLoadsMutex);
    std::erase_if(failedLoads, [&](const auto& place) { return place.first == folder; });
}

void IDataSaver::RefuseBackupOfDamage() {
    constexpr bool IN_SLOT = true;
    const std::vector<std::string> damaged = FindDamagedKeys(IN_SLOT);
    std::string names;
    for (const std::string& key : damaged) names += (names.empty() ? "" : ", ") + key;
    if (!damaged.empty()) {
        throw std::runtime_error(Printable(
            fmt::format("{} is not backed up, as it holds damaged files: {}", getFolderName(IN_SLOT), names)));
    }
    const auto judge = GetLossJudge();
    if (!judge) return;
    for (const std::string& key : (*judge)(*this)) names += (names.empty() ? "" : ", ") + key;
    if (names.empty()) return;
    throw std::runtime_error(Printable(fmt::format(
        "{} is not backed up, as it has lost files that its backup holds: {}", getFolderName(IN_SLOT), names)));
}

void IDataSaver::RefuseRestoreOfDamage() {
    constexpr bool IN_SLOT = true;
    const std::string slot = getFolderName(IN_SLOT);
    const std::string backup = BackupOf(slot);
    const auto refuse = [&](const std::string& why) {
        throw std::runtime_error(Printable(fmt::format("{} is not restored over {}, as {}", backup, slot, why)));
    };
    if (!IsFolderOfItsOwn(backup)) refuse("it is missing, or no folder of its own");
    const std::vector<std::string> keys = ListKeys(backup);
    if (keys.empty()) refuse("it holds nothing");
    if (const auto judge = GetBackupJudge()) {
        std::string names;
        for (const std::string& key : (*judge)(*this)) names += (names.empty() ? "" : ", ") + key;
        if (!names.empty()) refuse("it would not open as a career: " + names);
        return;
    }
    if (const auto stored = GetStoredKeys()) {
        for (const std::string& key : stored->RequiredInSlot()) {
            if (std::ranges::find(keys, key) == keys.end()) refuse("it lacks " + key);
        }
    }

    // What was loaded from it before may since have been backed up afresh.
    ForgetFailedLoads(backup);
    std::string damaged;
    for (const std::string& key : keys) {
        if (IsDamaged({backup, key}, IN_SLOT)) damaged += (damaged.empty() ? "" : ", ") + key;
    }
    if (!damaged.empty()) refuse("it holds damaged files: " + damaged);
}

std::vector<std::string> IDataSaver::ListSavedKeys(bool useGameId) {
    return ListKeys(getFolderName(useGameId));
}

std::vector<std::string> IDataSaver::ListSlotIds() {
    std::vector<std::string> ids;
    for (const std::string& folder : ListFolders()) {
        const bool isSlot = folder.starts_with(SLOT_PREFIX) && IsSlotId(folder.substr(SLOT_PREFIX.size()));
        if (isSlot) ids.push_back(folder.substr(SLOT_PREFIX.size()));
    }
    return ids;
}

void IDataSaver::SetCurrentGameId(std::string gameId) {
    RequirePlainName(gameId);
    if (!IsSlotId(gameId)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the id of a career", Printable(gameId)));
    }
    const std::lock_guard lock(gameIdMutex);
    currentGameId = std::move(gameId);
}

void IDataSaver::LookIntoBackup() {
    const std::lock_guard lock(gameIdMutex);
    if (currentGameId.empty()) throw std::logic_error("There is no career whose backup could be read");
    currentGameId = BackupIdOf(currentGameId);
}

std::string IDataSaver::GetCurrentGameId() const {
    const std::lock_guard lock(gameIdMutex);
    return currentGameId;
}

std::string IDataSaver::getFolderName(bool useGameId) const {
    return useGameId ? std::string(SLOT_PREFIX) + GetCurrentGameId() : "Save";
}

std::string IDataSaver::BackupOf(const std::string& folder) {
    return folder + std::string(BACKUP_ENDING);
}

std::string IDataSaver::BackupIdOf(const std::string& gameId) {
    return gameId + std::string(BACKUP_ENDING);
}

bool IDataSaver::HasBackup() {
    if (GetCurrentGameId().empty()) return false;
    const std::string backup = BackupOf(getFolderName(true));
    return IsFolderOfItsOwn(backup) && !ListKeys(backup).empty();
}

void IDataSaver::ReadAfresh(bool useGameId) {
    ForgetFailedLoads(getFolderName(useGameId));
}

bool IDataSaver::Holds(std::string_view key, bool useGameId) {
    try {
        return Read(PlaceOf(key, useGameId)).has_value();
    } catch (const std::exception&) {
        return true;
    }
}

bool IDataSaver::IsForbidden(std::string_view key, bool useGameId) {
    try {
        Read(PlaceOf(key, useGameId));
        return false;
    } catch (const std::filesystem::filesystem_error& error) {
        return error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted;
    } catch (const std::exception&) {
        return false;
    }
}

Task<> IDataSaver::FailedTask(std::exception_ptr error) {
    const TaskSource<> source;
    Task<> task = source.GetTask();
    source.Fail(std::move(error));
    return task;
}

IDataSaver::Place IDataSaver::PlaceOf(std::string_view key, bool useGameId) const {
    RequirePlainName(key);
    return {getFolderName(useGameId), std::string(key)};
}

bool IDataSaver::LoadInto(serial::Value root, const Place& place) {
    try {
        const Bytes bytes = Read(place);
        if (bytes) serial::ReadBinary(*bytes, root);
        SetFailedLoad(place, false);
        return bytes.has_value();
    } catch (const std::exception& error) {
        // The slot's name and the error may both quote bytes of a damaged file.
        Log::Write(Log::Kind::Exception,
                   Printable(fmt::format("Cannot load {}/{}: {}", place.folder, place.key, error.what())));
        SetFailedLoad(place, true);
        OnUnreadable(place);
        return false;
    }
}

void IDataSaver::SetStoredKeys(std::shared_ptr<const StoredKeys> keys) {
    const std::lock_guard lock(storedKeysMutex);
    storedKeys = std::move(keys);
}

std::shared_ptr<const StoredKeys> IDataSaver::GetStoredKeys() const {
    const std::lock_guard lock(storedKeysMutex);
    return storedKeys;
}

void IDataSaver::SetBackupJudge(BackupJudge judge) {
    auto installed = judge ? std::make_shared<const BackupJudge>(std::move(judge)) : nullptr;
    const std::lock_guard lock(storedKeysMutex);
    backupJudge = std::move(installed);
}

void IDataSaver::SetLossJudge(LossJudge judge) {
    auto installed = judge ? std::make_shared<const LossJudge>(std::move(judge)) : nullptr;
    const std::lock_guard lock(storedKeysMutex);
    lossJudge = std::move(installed);
}

std::shared_ptr<const IDataSaver::LossJudge> IDataSaver::GetLossJudge() const {
    const std::lock_guard lock(storedKeysMutex);
    return lossJudge;
}

std::shared_ptr<const IDataSaver::BackupJudge> IDataSaver::GetBackupJudge() const {
    const std::lock_guard lock(storedKeysMutex);
    return backupJudge;
}

std::shared_ptr<IDataSaver> IDataSaver::Twin() {
    std::shared_ptr<IDataSaver> twin = MakeTwin();
    twin->SetStoredKeys(GetStoredKeys());
    return twin;
}

std::shared_ptr<IDataSaver> IDataSaver::MakeTwin() {
    throw std::logic_error("This store cannot be read beside itself");
}

// Only the slot's keys must all be listed: the global folder holds the settings and the online account too, which
// the career knows nothing of.
void IDataSaver::CheckStoredType(const Place& place, const Bytes& bytes) const {
    const auto keys = GetStoredKeys();
    if (!keys || !bytes) return;
    const bool useGameId = place.folder.starts_with(SLOT_PREFIX);
    const std::vector<std::string>* types = keys->TypesOf(place.key, useGameId);
    if (!types && !useGameId) return;
    const std::string type = serial::WrittenRootType(*bytes);
    if (!types) {
        Log::Write(Log::Kind::Error, fmt::format("{} is saved in the slot, and no stored key lists it", place.key));
    } else if (std::ranges::find(*types, type) == types->end()) {
        Log::Write(Log::Kind::Error,
                   fmt::format("{} is saved as a {}, which its stored key does not list", place.key, type));
    }
}

void IDataSaver::Put(Place place, Bytes bytes) {
    CheckStoredType(place, bytes);
    SetFailedLoad(place, false);
    Write(std::move(place), std::move(bytes));
}

void IDataSaver::PutAll(std::vector<std::pair<Place, Bytes>> writes) {
    for (const auto& [place, bytes] : writes) {
        CheckStoredType(place, bytes);
        SetFailedLoad(place, false);
    }
    WriteAll(std::move(writes));
}

void IDataSaver::WriteAll(std::vector<std::pair<Place, Bytes>> writes) {
    for (auto& [place, bytes] : writes) Write(std::move(place), std::move(bytes));
}

Task<> IDataSaver::PutAsync(Place place, Bytes bytes) {
    CheckStoredType(place, bytes);
    SetFailedLoad(place, false);
    return WriteAsync(std::move(place), std::move(bytes));
}

// Reading the place may fail too, as it does for a folder, a pipe or an absurdly large file. Another key's file is
// sound, and only the name of its root's type tells. That is not remembered as a failed load: the same file is sound
// to the stored keys of another sport, whose career it may be.
bool IDataSaver::IsDamaged(const Place& place, bool useGameId) {
    if (HasFailedLoad(place)) return true;
    Bytes bytes;
    try {
        bytes = Read(place);
    } catch (const std::exception&) {
        return true;
    }
    return bytes && AreDamaged(place, useGameId, std::move(*bytes));
}

bool IDataSaver::HasFailedLoad(const Place& place) {
    const std::lock_guard lock(failedLoadsMutex);
    return failedLoads.contains({place.folder, place.key});
}

std::vector<IDataSaver::Reading> IDataSaver::ReadEach(const std::vector<Place>& places) {
    std::vector<Reading> readings(places.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
        try {
            readings[index].bytes = Read(places[index]);
        } catch (const std::exception&) {
            readings[index].hasFailed = true;
        }
    }
    return readings;
}

bool IDataSaver::AreDamaged(const Place& place, bool useGameId, std::string bytes) {
    const auto keys = GetStoredKeys();
    const std::vector<std::string>* types = keys ? keys->TypesOf(place.key, useGameId) : nullptr;
    const auto isListed = [&](const std::string& type) { return std::ranges::find(*types, type) != types->end(); };
    SoundReads& soundReads = ProcessWide<SoundReads>();
    if (const auto type = soundReads.TypeOf(place.folder, place.key, bytes)) return types && !isListed(*type);

    if (!types) return !serial::FindKnownRootType(bytes).has_value();
    // The whole read refuses what the root's type alone does not show.
    std::string type = serial::WrittenRootType(bytes);
    if (!isListed(type) || !ReadsToTheEnd(*keys, place, useGameId, type, bytes)) return true;
    soundReads.Note(place.folder, place.key, std::move(bytes), std::move(type));
    return false;
}

// As the key's load reads it, and refusing a class unknown here even where nothing reads it, so that a value of another
// type than its field counts wherever it is. Making records draws their ids from the dice, and the career's must stay
// where they are: these have dice of their own, and what they read is dropped. A failure is not remembered, for the
// same reason as another key's file.
bool IDataSaver::ReadsToTheEnd(const StoredKeys& keys, const Place& place, bool useGameId, const std::string& type,
                               const std::string& bytes) {
    constexpr std::uint64_t SCRATCH_SEED = 0;
    Entropy::Source scratch(SCRATCH_SEED);
    const Entropy::Use dice(scratch);
    const serial::OnlyKnownClasses whole;
    try {
        keys.Read(place.key, useGameId, type, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Write(Log::Kind::Warning,
                   Printable(fmt::format("{}/{} is damaged: {}", place.folder, place.key, error.what())));
        return false;
    }
}

void IDataSaver::SetFailedLoad(const Place& place, bool hasFailed) {
    const std::lock_guard lock(failedLoadsMutex);
    if (hasFailed) {
        failedLoads.emplace(place.folder, place.key);
    } else {
        failedLoads.erase({place.folder, place.key});
    }
}

}  // namespace torvek
