#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/persistence/StoredKeys.h"
#include "platform/Task.h"
#include "platform/serial/Serial.h"

namespace torvek {

// What a load gives; empty when there is nothing.
template <class T>
using Loaded = std::conditional_t<std::is_base_of_v<serial::Record, T>, std::shared_ptr<T>, std::optional<T>>;

// The save store: one object graph a key, in the current slot (`useGameId`) or shared by all slots. This class turns
// objects into bytes and keys into places; an implementation only keeps the bytes.
//
// Every operation may be called from any thread and takes effect in the order asked, awaited or not. A key or slot id
// that holds a path separator or ".." is refused with std::invalid_argument.
class IDataSaver {
public:
    virtual ~IDataSaver() = default;

    virtual void Init() {}

    // `data` is anything that a field may be. A null pointer or an empty optional deletes the key.
    template <class T>
    void Save(std::string_view key, const T& data, bool useGameId) {
        Put(PlaceOf(key, useGameId), Encode(data));
    }

    // Saves whose order among themselves does not matter, and which all come before any save asked for after them: the
    // days of a schedule, which only a later save of the season names. On files they are flushed together.
    template <class T>
    void SaveEach(const std::vector<std::pair<std::string, T>>& keyed, bool useGameId) {
        std::vector<std::pair<Place, Bytes>> writes;
        for (const auto& [key, data] : keyed) writes.emplace_back(PlaceOf(key, useGameId), Encode(data));
        PutAll(std::move(writes));
    }

    // Takes the bytes and the slot at once, so both may change while the task runs. Any failure goes to the task.
    template <class T>
    Task<> SaveAsync(std::string_view key, const T& data, bool useGameId) {
        try {
            return PutAsync(PlaceOf(key, useGameId), Encode(data));
        } catch (...) {
            return FailedTask(std::current_exception());
        }
    }

    // Nothing when the key was never saved, or cannot be read as a T (which is logged). A save of another type in its
    // place, as another key's file, cannot either. A failure counts the key as damaged until it is written or deleted.
    template <class T>
    Loaded<T> Load(std::string_view key, bool useGameId) {
        std::conditional_t<std::is_base_of_v<serial::Record, T>, std::shared_ptr<T>, T> root{};
        if (!LoadInto(serial::Value::Of(root), PlaceOf(key, useGameId))) return {};
        return root;
    }

    void Delete(std::string_view key, bool useGameId);
    Task<> DeleteAsync(std::string_view key, bool useGameId);

    // Deletes the global keys; the slots stay.
    virtual void DeleteAll() = 0;

    void SetCurrentGameId(std::string gameId);
    std::string GetCurrentGameId() const;  // empty until set
    // Makes the current slot's backup the current slot, so that it is read as a career is; SetCurrentGameId goes back.
    // A backup is never a career's id of its own.
    void LookIntoBackup();
    std::string getFolderName(bool useGameId) const;

    // Makes the current slot's backup an exact copy of it. While the slot holds a damaged file, or has lost one that
    // the backup holds (as the loss judge says), this throws and changes nothing: the backup may hold the only sound
    // copy.
    virtual void CopySaveFolder() = 0;

    // Replaces the current slot by its backup, which is used up. Throws, changing nothing, when either is missing, and
    // when the backup is no folder of its own (a file or a link), holds nothing, or would not open as a career: a
    // restore must never leave the career worse than it found it. What would not open is the judge's to say; without
    // one, a backup that lacks a key that the stored keys require or holds a damaged file.
    virtual void RestoreSaveFolder() = 0;

    // The keys of the current slot's backup that keep it from opening as a career; none when it would. It is handed the
    // store whose backup it judges, and may throw, which refuses the restore as well.
    using BackupJudge = std::function<std::vector<std::string>(IDataSaver& store)>;
    // Whoever knows what a career needs installs it, and it is then the only judge of every restore.
    void SetBackupJudge(BackupJudge judge);

    // The keys whose files the current slot has lost and its backup holds, and that the game does not remove itself:
    // a backup made then would hold fewer of the career's files than the one that it replaces. Handed the store whose
    // slot it judges; without one, no loss is known.
    using LossJudge = std::function<std::vector<std::string>(IDataSaver& store)>;
    void SetLossJudge(LossJudge judge);

    // Whether the current slot's backup is a folder of its own that holds anything.
    bool HasBackup();

    // Another store on the same places, with a current slot of its own and nothing learnt from loads: to read a slot
    // or a backup beside the career, which goes on saving where it was.
    std::shared_ptr<IDataSaver> Twin();

    // The backup of a slot, named as a slot, so that it can be read as the current one.
    static std::string BackupIdOf(const std::string& gameId);

    // Forgets which loads of the current slot, or of the global keys, have failed: each is tried again.
    void ReadAfresh(bool useGameId);

    // Whether the key's place holds anything, readable or not.
    bool Holds(std::string_view key, bool useGameId);

    // Whether the system does not let the store read the key's file, for its mode or its owner.
    bool IsForbidden(std::string_view key, bool useGameId);

    // The keys of the current slot, or the global ones, that are there and cannot be loaded: whose place holds no
    // readable file, whose bytes are no save or name a class unknown here, whose root is of another type than the
    // stored keys say, that do not read to the end as the type that they say (a value of another type than its field,
    // anywhere), or whose last load failed (as it does for a save of another type than the one asked for). A key that
    // is not there at all is never damaged. Each file that the stored keys list is read whole, moving no dice, unless
    // its bytes are those that a whole read found sound before.
    std::vector<std::string> FindDamagedKeys(bool useGameId);

    // Of those, the keys whose last load failed: all that a load can add to what the search found before it.
    std::vector<std::string> FindFailedLoads(bool useGameId);

    // What each key holds, for the search for damage. A save in the slot of a key that they do not list, or of another
    // type than they say, is logged as the fault that it is: the search would take that file for damage.
    void SetStoredKeys(std::shared_ptr<const StoredKeys> keys);
    std::shared_ptr<const StoredKeys> GetStoredKeys() const;  // null until set

    // Takes them out of use. On files, each is kept beside the saves in case it can be repaired.
    void SetDamagedKeysAside(bool useGameId);

    // For a file that reads and holds what no save of its key can: it counts as damaged, as a failed load does.
    void CountAsDamaged(std::string_view key, bool useGameId);

    // Every slot that holds something, listed or not.
    std::vector<std::string> ListSlotIds();

    // The keys that the current slot, or the global folder, holds, damaged or not.
    std::vector<std::string> ListSavedKeys(bool useGameId);

protected:
    struct Place {
        std::string folder;
        std::string key;
    };
    using Bytes = std::optional<std::string>;

    static std::string BackupOf(const std::string& folder);

    // A restored slot is read afresh.
    void ForgetFailedLoads(const std::string& folder);

    // Throws when the current slot holds a damaged key, as its backup must not.
    void RefuseBackupOfDamage();

    // Throws when the current slot's backup could not take the slot's place, as RestoreSaveFolder says.
    void RefuseRestoreOfDamage();

    // No bytes mean that the key is deleted, or does not exist.
    virtual void Write(Place place, Bytes bytes) = 0;
    virtual Task<> WriteAsync(Place place, Bytes bytes) = 0;
    // One after the other, unless the store can do better.
    virtual void WriteAll(std::vector<std::pair<Place, Bytes>> writes);
    virtual Bytes Read(const Place& place) = 0;
    // Each place's bytes, or whether reading it failed. One after the other, unless the store can do better.
    struct Reading {
        Bytes bytes;
        bool hasFailed = false;
    };
    virtual std::vector<Reading> ReadEach(const std::vector<Place>& places);

    // Only the search for damage needs these.
    virtual std::vector<std::string> ListFolders() { return {}; }
    virtual std::vector<std::string> ListKeys(const std::string&) { return {}; }

    // False for a folder that is a link, to another folder or to none, or a file: moved into a slot's place, a link
    // would leave the career's files wherever it points.
    virtual bool IsFolderOfItsOwn(const std::string&) { return true; }

    // A store on the same places, which Twin tells what the keys hold. Not every store can make one.
    virtual std::shared_ptr<IDataSaver> MakeTwin();

    // A load has failed, so the caller is likely to save a fresh object in this place.
    virtual void OnUnreadable(const Place&) {}

private:
    template <class T>
    static Bytes Encode(const T& data) {
        if constexpr (std::is_null_pointer_v<T>) {
            return std::nullopt;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return serial::ToBinary(std::string(data));
        } else {
            return serial::ToBinary(data);
        }
    }

    template <class T>
    static Bytes Encode(const std::shared_ptr<T>& data) {
        return data ? Bytes(serial::ToBinary(data)) : std::nullopt;
    }

    template <class T>
    static Bytes Encode(const std::optional<T>& data) {
        return data ? Encode(*data) : std::nullopt;
    }

    static Task<> FailedTask(std::exception_ptr error);

    Place PlaceOf(std::string_view key, bool useGameId) const;
    bool LoadInto(serial::Value root, const Place& place);
    void Put(Place place, Bytes bytes);
    void PutAll(std::vector<std::pair<Place, Bytes>> writes);
    Task<> PutAsync(Place place, Bytes bytes);
    bool IsDamaged(const Place& place, bool useGameId);
    bool HasFailedLoad(const Place& place);
    // Whether a file of these bytes in this place is damage. Safe on any thread.
    bool AreDamaged(const Place& place, bool useGameId, std::string bytes);
    static bool ReadsToTheEnd(const StoredKeys& keys, const Place& place, bool useGameId, const std::string& type,
                              const std::string& bytes);
    std::shared_ptr<const BackupJudge> GetBackupJudge() const;
    std::shared_ptr<const LossJudge> GetLossJudge() const;
    void CheckStoredType(const Place& place, const Bytes& bytes) const;
    void SetFailedLoad(const Place& place, bool hasFailed);

    mutable std::mutex gameIdMutex;
    std::string currentGameId;
    std::mutex failedLoadsMutex;
    std::set<std::pair<std::string, std::string>> failedLoads;  // by folder and key
    mutable std::mutex storedKeysMutex;
    std::shared_ptr<const StoredKeys> storedKeys;    // null until set
    std::shared_ptr<const BackupJudge> backupJudge;  // null until set; under the same mutex
    std::shared_ptr<const LossJudge> lossJudge;      // likewise
};

}  // namespace torvek
