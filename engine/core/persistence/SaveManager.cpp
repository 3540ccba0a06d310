#include "engine/core/persistence/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DataFolderLock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SideBySide.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view BASE_FOLDER_NAME = "KTZ20";
constexpr std::string_view SAVE_ENDING = ".binary";
constexpr std::string_view KEY_WITH_PREVIOUS_COPY = "PREFS_PLAYER_GOALS";
constexpr std::string_view PREVIOUS_COPY_ENDING = ".tmp.qvlbk";
constexpr std::string_view UNREADABLE_ENDING = ".unreadable";
constexpr std::string_view UNFINISHED_COPY_ENDING = "_new";

// Far beyond the largest file of a long career: what is larger is damage, and would only fill the memory.
constexpr std::uintmax_t MAX_SAVE_BYTES = 256 * 1024 * 1024;
// Reading files that the system holds in memory already costs little more than the calls, which a few threads make
// side by side.
constexpr std::size_t MOST_READERS = 4;

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

std::vector<std::string> NamesIn(const fs::path& folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == ending) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

// An earlier copy is never overwritten: it is the one that holds the longer career.
fs::path FreeNameAside(const fs::path& file) {
    fs::path aside = Files::WithEnding(file, UNREADABLE_ENDING);
    for (int number = 2; fs::exists(aside); ++number) {
        aside = Files::WithEnding(file, fmt::format("{}{}", UNREADABLE_ENDING, number));
    }
    return aside;
}

bool HoldSameBytes(const fs::path& file, const fs::path& other) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file, missing);
    if (missing || size > MAX_SAVE_BYTES || fs::file_size(other, missing) != size || missing) return false;
    return Files::Read(file) == Files::Read(other);
}

// Whether each file holds the same bytes as the one of its name in `folder`, read by a few threads side by side.
std::vector<char> HoldSameBytesAsIn(const std::vector<fs::path>& files, const fs::path& folder) {
    std::vector<char> isSame(files.size(), false);
    SideBySide(files.size(), MOST_READERS, [&](std::size_t i) {
        const fs::path other = folder / files[i].filename();
        isSame[i] = fs::is_regular_file(fs::symlink_status(other)) && HoldSameBytes(files[i], other);
    });
    return isSame;
}

// A file that the previous backup holds already, byte for byte, is linked from there rather than copied: that copy is
// on the disk already, and no folder but the backups ever holds it, so that damage to the slot's file cannot reach it.
// Every other file is copied, and flushed. A writer's temporary file is no save, and is left out. The names are made
// one after the other, as the folder takes one at a time; the copies are flushed side by side while the links are
// made. The one flush of the folder, after the last link and copy and before the rename that makes it the backup,
// keeps the links too.
void CopyFiles(const fs::path& from, const fs::path& to, const fs::path& previousCopies) {
    Files::MakeFolder(to);
    std::vector<fs::path> files = FilesIn(from);
    std::erase_if(files, [](const fs::path& file) { return Files::IsTemporary(file); });
    const std::vector<char> isInPreviousCopies = HoldSameBytesAsIn(files, previousCopies);

    std::vector<fs::path> copies;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (isInPreviousCopies[i]) continue;
        copies.push_back(to / files[i].filename());
        fs::copy_file(files[i], copies.back());
    }
    std::exception_ptr flushFailure;
    {
        const std::jthread flusher([&] {
            try {
                Files::FlushAll(copies);
            } catch (...) {
                flushFailure = std::current_exception();
            }
        });
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!isInPreviousCopies[i]) continue;
            const fs::path copy = to / files[i].filename();
            std::error_code linkFailure;
            fs::create_hard_link(previousCopies / files[i].filename(), copy, linkFailure);
            if (!linkFailure) continue;
            fs::copy_file(files[i], copy);
            Files::Flush(copy);
        }
    }
    if (flushFailure) std::rethrow_exception(flushFailure);
    Files::Flush(to);
}

}  // namespace

std::optional<SaveManager::Identity> SaveManager::IdentityOf(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    constexpr long long NANOSECONDS = 1'000'000'000;
    return Identity{
        .device = status.st_dev,
        .inode = status.st_ino,
        .size = status.st_size,
        .modified = status.st_mtim.tv_sec * NANOSECONDS + status.st_mtim.tv_nsec,
        .changed = status.st_ctim.tv_sec * NANOSECONDS + status.st_ctim.tv_nsec,
    };
}

std::optional<SaveManager::FolderIdentity> SaveManager::FolderIdentityOf(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return FolderIdentity{.device = status.st_dev, .inode = status.st_ino};
}

void SaveManager::Init(const fs::path& folder) {
    if (folder != dataFolder) {
        knownFolders.clear();
        goneFolder.reset();
        goneFolderPath.clear();
    }
    dataFolder = folder;
    baseFolder = folder / BASE_FOLDER_NAME;
    tidiedFolders.clear();
    writtenFiles.clear();
    // A start takes the folders as they are, as a new process would; but one that has gone stays gone, and the data
    // folder must be the one that the lock holds, wherever that lock was taken.
    for (auto& [known, identity] : knownFolders) {
        if (const auto now = FolderIdentityOf(known)) identity = *now;
    }
    if (const auto now = FolderIdentityOf(dataFolder)) knownFolders.emplace(dataFolder, *now);
}

void SaveManager::RefuseAsGone(const fs::path& gone) const {
    goneFolder = fmt::format(
        "The career cannot be saved where it was: {}/ has moved or is gone, so nothing more is saved", gone.native());
    goneFolderPath = gone;
    Log::Write(Log::Kind::Error, *goneFolder);
    throw FolderGone(*goneFolder, goneFolderPath);
}

void SaveManager::RequireReadable() const {
    if (goneFolder) throw FolderGone(*goneFolder, goneFolderPath);
    if (!DataFolderLock::IsInPlace(dataFolder)) RefuseAsGone(dataFolder);
    for (const fs::path& each : {dataFolder, baseFolder}) {
        const auto known = knownFolders.find(each);
        if (known != knownFolders.end() && FolderIdentityOf(each) != known->second) RefuseAsGone(each);
    }
}

void SaveManager::RequireInPlace(const fs::path& folder) {
    if (goneFolder) throw FolderGone(*goneFolder, goneFolderPath);
    const auto refuse = [&](const fs::path& gone) { RefuseAsGone(gone); };
    if (!DataFolderLock::IsInPlace(dataFolder)) refuse(dataFolder);
    for (const fs::path& each : {dataFolder, baseFolder, folder}) {
        const auto known = knownFolders.find(each);
        const std::optional<FolderIdentity> now = FolderIdentityOf(each);
        if (known == knownFolders.end()) {
            if (now) knownFolders.emplace(each, *now);
        } else if (now != known->second) {
            refuse(each);
        }
    }
}

void SaveManager::NoteFolders(const fs::path& folder) {
    for (const fs::path& each : {dataFolder, baseFolder, folder}) {
        if (knownFolders.contains(each)) continue;
        if (const auto now = FolderIdentityOf(each)) knownFolders.emplace(each, *now);
    }
}

fs::path SaveManager::DetermineSavePath(std::string_view foldername) const {
    return baseFolder / foldername;
}

std::string SaveManager::DetermineSaveFileName(std::string_view fileName) {
    return std::string(fileName).append(SAVE_ENDING);
}

void SaveManager::Save(std::string_view bytes, std::string_view fileName, std::string_view foldername) {
    SaveAll({{.bytes = bytes, .fileName = fileName, .foldername = foldername}});
}

void SaveManager::SaveAll(const std::vector<Saved>& saves) {
    std::set<fs::path> folders;
    for (const Saved& save : saves) folders.insert(DetermineSavePath(save.foldername));
    for (const fs::path& folder : folders) RequireInPlace(folder);

    std::vector<std::pair<fs::path, std::string_view>> writes;
    std::vector<std::pair<fs::path, std::string_view>> found;
    for (const Saved& save : saves) {
        const fs::path file = Locate(save.fileName, save.foldername);
        KeepAsideIfUnreadable(file);
        if (save.fileName.find(KEY_WITH_PREVIOUS_COPY) != save.fileName.npos && fs::exists(file)) {
            Files::KeepAs(file, Files::WithEnding(file, PREVIOUS_COPY_ENDING));
        }
        if (HoldsAlready(file, save.bytes)) continue;
        writtenFiles.erase(file);
        if (IsOnDiskAlready(file, save.bytes)) {
            found.emplace_back(file, save.bytes);
        } else {
            writes.emplace_back(file, save.bytes);
        }
    }
    // What an earlier run wrote is flushed rather than written again: the save stands on the disk all the same.
    std::set<fs::path> foundIn;
    for (const auto& [file, bytes] : found) {
        Files::Flush(file);
        foundIn.insert(file.parent_path());
    }
    for (const fs::path& folder : foundIn) Files::Flush(folder);
    for (const auto& [file, bytes] : found) RememberWritten(file, bytes);

    if (writes.size() == 1) {
        Files::WriteAtomically(writes.front().first, writes.front().second);
    } else if (!writes.empty()) {
        Files::WriteAllAtomically(writes);
    }
    for (const auto& [file, bytes] : writes) RememberWritten(file, bytes);
    for (const fs::path& folder : folders) NoteFolders(folder);
}

std::optional<std::string> SaveManager::Load(std::string_view fileName, std::string_view foldername) {
    RequireReadable();
    const fs::path file = Locate(fileName, foldername);
    unreadableFiles.erase(file);  // this attempt decides anew
    return Files::ReadIfPresent(file, MAX_SAVE_BYTES);
}

std::vector<SaveManager::Loading> SaveManager::LoadEach(const std::vector<Place>& places) {
    RequireReadable();
    std::vector<Loading> loadings(places.size());
    std::vector<fs::path> files(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        try {
            files[i] = Locate(places[i].fileName, places[i].foldername);
            unreadableFiles.erase(files[i]);
        } catch (...) {
            loadings[i].failure = std::current_exception();
        }
    }
    SideBySide(places.size(), MOST_READERS, [&](std::size_t i) {
        if (loadings[i].failure) return;
        try {
            loadings[i].bytes = Files::ReadIfPresent(files[i], MAX_SAVE_BYTES);
        } catch (...) {
            loadings[i].failure = std::current_exception();
        }
    });
    return loadings;
}

void SaveManager::Delete(std::string_view fileName, std::string_view foldername) {
    RequireInPlace(DetermineSavePath(foldername));
    const fs::path file = Locate(fileName, foldername);
    KeepAsideIfUnreadable(file);
    writtenFiles.erase(file);
    if (fs::remove(file)) Files::Flush(file.parent_path());
}

void SaveManager::DeleteAll(std::string_view foldername) {
    RequireInPlace(DetermineSavePath(foldername));
    const fs::path folder = OpenFolder(foldername);
    ForgetWritten(folder);
    for (const fs::path& file : FilesIn(folder)) fs::remove(file);
    Files::Flush(folder);
}

std::vector<std::string> SaveManager::ListFolders() const {
    RequireReadable();
    return NamesIn(baseFolder, "");
}

std::vector<std::string> SaveManager::ListKeys(std::string_view foldername) const {
    RequireReadable();
    return NamesIn(OpenFolder(foldername), SAVE_ENDING);
}

bool SaveManager::IsFolderOfItsOwn(std::string_view foldername) const {
    RequireReadable();
    std::error_code missing;
    return fs::is_directory(fs::symlink_status(OpenFolder(foldername), missing));
}

void SaveManager::MarkUnreadable(std::string_view fileName, std::string_view foldername) {
    const fs::path file = DetermineSavePath(foldername) / DetermineSaveFileName(fileName);
    unreadableFiles.insert(file);
    writtenFiles.erase(file);
}

void SaveManager::CopyFolder(std::string_view sourceDirName, std::string_view destDirName) {
    // A backup takes the place of whatever stands at its path, so only the slot must be where it was.
    RequireInPlace(DetermineSavePath(sourceDirName));
    const fs::path source = OpenFolder(sourceDirName);
    const fs::path destination = OpenFolder(destDirName);
    if (!fs::exists(source)) {
        return Log::Write(Log::Kind::Message, fmt::format("Dir for copy doesn't exist: {}/", source.native()));
    }

    const fs::path copy = Files::WithEnding(destination, UNFINISHED_COPY_ENDING);
    ForgetWritten(destination);
    fs::remove_all(copy);
    try {
        CopyFiles(source, copy, destination);
        Files::ReplaceFolder(destination, copy);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(copy, ignored);  // on a full disk, the saves themselves need the space
        throw;
    }
    knownFolders.erase(destination);
}

void SaveManager::RestoreFolder(std::string_view source, std::string_view destination) {
    RequireInPlace(DetermineSavePath(destination));
    const fs::path backup = OpenFolder(source);
    const fs::path slot = OpenFolder(destination);
    Log::Write(Log::Kind::Warning, fmt::format("Restoring backup {}/ to {}/", backup.native(), slot.native()));
    if (!fs::exists(fs::symlink_status(backup)) || !fs::exists(slot)) {
        const std::string failure = fmt::format("Either backup source {}/ or destination {}/ folder does not exist",
                                                backup.native(), slot.native());
        Log::Write(Log::Kind::Error, failure);
        throw std::runtime_error(failure);
    }
    // Moved into the slot's place, a link would leave the career's files wherever it points.
    if (!IsFolderOfItsOwn(source))
        throw std::runtime_error(fmt::format("{}/ is no folder of its own", backup.native()));
    ForgetWritten(slot);
    ForgetWritten(backup);
    Files::ReplaceFolder(slot, backup);
    knownFolders.erase(backup);  // used up: the next backup is made anew
    knownFolders.erase(slot);
    NoteFolders(slot);
}

fs::path SaveManager::OpenFolder(std::string_view foldername) const {
    fs::path folder = DetermineSavePath(foldername);
    Files::RecoverFolder(folder);
    // The data folder's lock keeps other processes out, so what they left here was cut short.
    if (tidiedFolders.insert(folder).second) Files::DiscardLeftovers(folder);
    return folder;
}

fs::path SaveManager::Locate(std::string_view fileName, std::string_view foldername) const {
    return OpenFolder(foldername) / DetermineSaveFileName(fileName);
}

bool SaveManager::HoldsAlready(const fs::path& file, std::string_view bytes) const {
    const auto written = writtenFiles.find(file);
    return written != writtenFiles.end() && written->second.bytes == bytes &&
           IdentityOf(file) == written->second.identity;
}

// A file that another run of the game wrote, or another store, which holds the bytes and nothing else, as a write of
// them would leave it: a regular file that none but its owner may read, unchanged while it was read. Where a write
// would be refused, it is tried all the same, so that the game tells of a folder that it cannot save in at once.
bool SaveManager::IsOnDiskAlready(const fs::path& file, std::string_view bytes) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        static_cast<std::uintmax_t>(status.st_size) != bytes.size()) {
        return false;
    }
    if (access(file.c_str(), W_OK) != 0 || access(file.parent_path().c_str(), W_OK) != 0) return false;
    const std::optional<Identity> before = IdentityOf(file);
    try {
        return Files::Read(file, MAX_SAVE_BYTES) == bytes && before && IdentityOf(file) == before;
    } catch (const std::exception&) {
        return false;  // written, as any other
    }
}

void SaveManager::RememberWritten(const fs::path& file, std::string_view bytes) {
    if (const auto identity = IdentityOf(file)) writtenFiles[file] = {std::string(bytes), *identity};
}

void SaveManager::ForgetWritten(const fs::path& folder) {
    std::erase_if(writtenFiles, [&](const auto& written) { return written.first.parent_path() == folder; });
}

void SaveManager::KeepAsideIfUnreadable(const fs::path& file) {
    if (!unreadableFiles.contains(file)) return;
    const fs::file_status status = fs::symlink_status(file);
    if (fs::is_regular_file(status)) {
        Files::KeepAs(file, FreeNameAside(file));
    } else if (fs::exists(status)) {
        // A folder or a pipe can neither be linked nor read, and the save would fail to take its place.
        fs::rename(file, FreeNameAside(file));
        Files::Flush(file.parent_path());
    }
    unreadableFiles.erase(file);
}

}  // namespace torvek
