/*
 * Keeps saves in a map of folders, each a map from key to bytes, on one shelf that twins share.
 * Each call that touches the map takes the shelf's mutex once, so what one twin writes, the next
 * read by another sees. A backup is one more folder in that map, copied from the slot and moved
 * back on restore.
 */
#include "engine/core/persistence/MemoryDataSaver.h"

#include <ranges>
#include <stdexcept>
#include <utility>

namespace torvek {

void MemoryDataSaver::DeleteAll() {
    const std::lock_guard lock(mutex);
    folders.erase(getFolderName(false));
}

void MemoryDataSaver::CopySaveFolder() {
    RefuseBackupOfDamage();
    const std::string slot = getFolderName(true);
    const std::lock_guard lock(mutex);
    // Without a slot folder, an earlier backup stays as it is.
    if (folders.contains(slot)) folders[BackupOf(slot)] = folders.at(slot);
}

void MemoryDataSaver::RestoreSaveFolder() {
    RefuseRestoreOfDamage();
    const std::string slot = getFolderName(true);
    const std::lock_guard lock(mutex);
    // Extracting uses the backup up: a second restore without a new copy throws, and does so
    // before the slot is touched.
    auto backup = folders.extract(BackupOf(slot));
    if (!backup) throw std::runtime_error("There is no backup of " + slot);
    folders[slot] = std::move(backup.mapped());
    ForgetFailedLoads(slot);
}

void MemoryDataSaver::Write(Place place, Bytes bytes) {
    const std::lock_guard lock(mutex);
    if (bytes) {
        folders[place.folder][place.key] = std::move(*bytes);
    } else if (folders.contains(place.folder)) {
        // No bytes means delete; a folder emptied this way stays and is still listed.
        folders.at(place.folder).erase(place.key);
    }
}

Task<> MemoryDataSaver::WriteAsync(Place place, Bytes bytes) {
    Write(std::move(place), std::move(bytes));

    // The waiter goes on from the main loop, as it does after a real save.
    const TaskSource<> source;
    Task<> task = source.GetTask();
    source.Complete();
    return task;
}

IDataSaver::Bytes MemoryDataSaver::Read(const Place& place) {
    const std::lock_guard lock(mutex);
    const auto folder = folders.find(place.folder);
    if (folder == folders.end() || !folder->second.contains(place.key)) return std::nullopt;
    return folder->second.at(place.key);
}

std::vector<std::string> MemoryDataSaver::ListFolders() {
    const std::lock_guard lock(mutex);
    const auto names = std::views::keys(folders);
    return {names.begin(), names.end()};
}

std::vector<std::string> MemoryDataSaver::ListKeys(const std::string& folder) {
    const std::lock_guard lock(mutex);
    if (!folders.contains(folder)) return {};
    const auto keys = std::views::keys(folders.at(folder));
    return {keys.begin(), keys.end()};
}

}  // namespace torvek

namespace torvek {

std::shared_ptr<IDataSaver> MemoryDataSaver::MakeTwin() {
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<MemoryDataSaver>(new MemoryDataSaver(shelf));
}

}  // namespace torvek
