#include "engine/core/persistence/DataSaver.h"

#include <utility>

#include "engine/core/persistence/SaveManager.h"
#include "engine/core/persistence/SaveQueue.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

// Keeps the files together with the only thread that touches them. The queue goes first, finishing its work.
struct Disk {
    Disk() { files.Init(DataFolder::Get()); }

    SaveManager files;
    SaveQueue queue;
};

template <class Work>
void RunInTurn(Work work) {
    Disk& disk = ProcessWide<Disk>();
    disk.queue.Run([&] { work(disk.files); });
}

}  // namespace

void DataSaver::Init() {
    RunInTurn([dataFolder = DataFolder::Get()](SaveManager& files) { files.Init(dataFolder); });
}

void DataSaver::DeleteAll() {
    RunInTurn([folder = getFolderName(false)](SaveManager& files) { files.DeleteAll(folder); });
}

void DataSaver::CopySaveFolder() {
    RunInTurn([slot = getFolderName(true)](SaveManager& files) { files.CopyFolder(slot, BackupOf(slot)); });
}

void DataSaver::RestoreSaveFolder() {
    RunInTurn([slot = getFolderName(true)](SaveManager& files) { files.RestoreFolder(BackupOf(slot), slot); });
}

void DataSaver::Write(Place place, Bytes bytes) {
    RunInTurn([&](SaveManager& files) {
        bytes ? files.Save(*bytes, place.key, place.folder) : files.Delete(place.key, place.folder);
    });
}

Task<> DataSaver::WriteAsync(Place place, Bytes bytes) {
    Disk& disk = ProcessWide<Disk>();
    return disk.queue.RunAsync([&files = disk.files, place = std::move(place), bytes = std::move(bytes)] {
        if (!bytes) return files.Delete(place.key, place.folder);
        try {
            files.Save(*bytes, place.key, place.folder);
        } catch (const std::exception& firstFailure) {
            Logger::LogException(firstFailure);
            files.Save(*bytes, place.key, place.folder);
        }
    });
}

IDataSaver::Bytes DataSaver::Read(const Place& place) {
    Bytes bytes;
    RunInTurn([&](SaveManager& files) { bytes = files.Load(place.key, place.folder); });
    return bytes;
}

void DataSaver::OnUnreadable(const Place& place) {
    RunInTurn([&](SaveManager& files) { files.MarkUnreadable(place.key, place.folder); });
}

}  // namespace torvek
