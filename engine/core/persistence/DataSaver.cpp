/*
 * Carries out saves, loads, deletions and backups in turn on a queue shared by the whole process.
 * Methods that work on the files go through RunInTurn or, for WriteAsync, through RunAsync. Inside
 * that turn the Reporting and Reading helpers sort out failures and tell the listeners through the
 * main loop. The files, the queue and the listeners are process-wide, so any DataSaver works on
 * the same ones.
 */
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

struct WriteFailureListener {
    std::function<void()> notify;
    std::function<void()> notifyGone;
};

// Takes a pointer to member, so the listener is looked up when the main loop runs the call and not
// when the failure happens. One set in between gets the call, and an unset one is skipped.
void Notify(std::function<void()> WriteFailureListener::*listener, const std::filesystem::path& goneFolder = {}) {
    if (listener == &WriteFailureListener::notifyGone) DataFolder::MarkGone(goneFolder);
    MainLoop::Post([listener] {
        if (const auto& notify = ProcessWide<WriteFailureListener>().*listener) notify();
    });
}

template <class Work>
void ReportingFailure(Work write) {
    // A gone folder is caught first so that it reaches notifyGone and not the listener for failed
    // writes. Both kinds are rethrown, so telling a listener does not hide the failure from the
    // code around the write.
    try {
        write();
    } catch (const SaveManager::FolderGone& gone) {
        Notify(&WriteFailureListener::notifyGone, gone.folder);
        throw;
    } catch (const std::exception&) {
        Notify(&WriteFailureListener::notify);
        throw;
    }
}

// A deletion that fails is told only when the folder has gone, as no save can follow it then either.
template <class Work>
void ReportingGone(Work deletion) {
    try {
        deletion();
    } catch (const SaveManager::FolderGone& gone) {
        Notify(&WriteFailureListener::notifyGone, gone.folder);
        throw;
    }
}

// Once the folder has gone, what stands at its path is read as nothing: no career is taken from another folder.
template <class Work>
void ReadingInPlace(Work read) {
    // Swallows a gone folder and leaves the caller's result as it was set beforehand; other
    // exceptions go on.
    try {
        read();
    } catch (const SaveManager::FolderGone& gone) {
        Notify(&WriteFailureListener::notifyGone, gone.folder);
    }
}

template <class Work>
void RunInTurn(Work work) {
    Disk& disk = ProcessWide<Disk>();
    // The work is captured by reference and callers use their results right after, so Run must not
    // return before the work is done.
    disk.queue.Run([&] { work(disk.files); });
}

}  // namespace

void DataSaver::OnWriteFailed(std::function<void()> listener) {
    ProcessWide<WriteFailureListener>().notify = std::move(listener);
}

void DataSaver::OnFolderGone(std::function<void()> listener) {
    ProcessWide<WriteFailureListener>().notifyGone = std::move(listener);
}

void DataSaver::Init() {
    RunInTurn([dataFolder = DataFolder::Get()](SaveManager& files) { files.Init(dataFolder); });
}

void DataSaver::DeleteAll() {
    RunInTurn([folder = getFolderName(false)](SaveManager& files) { files.DeleteAll(folder); });
}

void DataSaver::CopySaveFolder() {
    RefuseBackupOfDamage();
    RunInTurn([slot = getFolderName(true)](SaveManager& files) { files.CopyFolder(slot, BackupOf(slot)); });
}

void DataSaver::RestoreSaveFolder() {
    RefuseRestoreOfDamage();
    const std::string slot = getFolderName(true);
    RunInTurn([&](SaveManager& files) { files.RestoreFolder(BackupOf(slot), slot); });
    // Comes after the restore, as the failed loads it forgets belong to the files just replaced.
    ForgetFailedLoads(slot);
}

// All share the files already.
std::shared_ptr<IDataSaver> DataSaver::MakeTwin() {
    return std::make_shared<DataSaver>();
}

void DataSaver::Write(Place place, Bytes bytes) {
    RunInTurn([&](SaveManager& files) {
        // Null bytes mean a deletion, here as in WriteAll and WriteAsync.
        if (!bytes) return ReportingGone([&] { files.Delete(place.key, place.folder); });
        ReportingFailure([&] { files.Save(*bytes, place.key, place.folder); });
    });
}

// The deletions go first, in turn; what is left is one write of many files.
void DataSaver::WriteAll(std::vector<std::pair<Place, Bytes>> writes) {
    // Given save A, delete B, save C, this deletes B and then saves A and C together. A deletion
    // that throws ends the turn before any save.
    RunInTurn([&](SaveManager& files) {
        std::vector<SaveManager::Saved> saves;
        for (const auto& [place, bytes] : writes) {
            if (bytes) {
                saves.push_back({.bytes = *bytes, .fileName = place.key, .foldername = place.folder});
            } else {
                ReportingGone([&] { files.Delete(place.key, place.folder); });
            }
        }
        ReportingFailure([&] { files.SaveAll(saves); });
    });
}

Task<> DataSaver::WriteAsync(Place place, Bytes bytes) {
    Disk& disk = ProcessWide<Disk>();
    // The work may outlive this call, so place and bytes are moved into it; files can be a
    // reference because Disk is process-wide.
    return disk.queue.RunAsync([&files = disk.files, place = std::move(place), bytes = std::move(bytes)] {
        if (!bytes) return ReportingGone([&] { files.Delete(place.key, place.folder); });
        // A failed save is logged and tried once more; only the second failure reaches a listener.
        try {
            files.Save(*bytes, place.key, place.folder);
        } catch (const std::exception& firstFailure) {
            Logger::LogException(firstFailure);
            ReportingFailure([&] { files.Save(*bytes, place.key, place.folder); });
        }
    });
}

IDataSaver::Bytes DataSaver::Read(const Place& place) {
    Bytes bytes;
    RunInTurn([&](SaveManager& files) { ReadingInPlace([&] { bytes = files.Load(place.key, place.folder); }); });
    return bytes;
}

// In one turn of the queue.
std::vector<IDataSaver::Reading> DataSaver::ReadEach(const std::vector<Place>& places) {
    std::vector<SaveManager::Place> files;
    for (const Place& place : places) files.push_back({.fileName = place.key, .foldername = place.folder});
    std::vector<SaveManager::Loading> loadings;
    RunInTurn([&](SaveManager& saves) {
        // Sized beforehand so that a gone folder leaves one blank entry per place for the loop
        // below, which indexes both lists together.
        loadings.resize(files.size());
        ReadingInPlace([&] { loadings = saves.LoadEach(files); });
    });
    std::vector<Reading> readings(places.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
        readings[index] = {.bytes = std::move(loadings[index].bytes), .hasFailed = loadings[index].failure != nullptr};
    }
    return readings;
}

std::vector<std::string> DataSaver::ListFolders() {
    std::vector<std::string> folders;
    RunInTurn([&](SaveManager& files) { ReadingInPlace([&] { folders = files.ListFolders(); }); });
    return folders;
}

std::vector<std::string> DataSaver::ListKeys(const std::string& folder) {
    std::vector<std::string> keys;
    RunInTurn([&](SaveManager& files) { ReadingInPlace([&] { keys = files.ListKeys(folder); }); });
    return keys;
}

bool DataSaver::IsFolderOfItsOwn(const std::string& folder) {
    bool isFolder = false;
    // Stays false when the folder has gone, just as the lists above stay empty.
    RunInTurn([&](SaveManager& files) { ReadingInPlace([&] { isFolder = files.IsFolderOfItsOwn(folder); }); });
    return isFolder;
}

void DataSaver::OnUnreadable(const Place& place) {
    RunInTurn([&](SaveManager& files) { files.MarkUnreadable(place.key, place.folder); });
}

}  // namespace torvek
