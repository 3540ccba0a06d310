#include "engine/core/persistence/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Log.h"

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

void CopyFiles(const fs::path& from, const fs::path& to) {
    Files::MakeFolder(to);
    for (const fs::path& file : FilesIn(from)) fs::copy_file(file, to / file.filename());
    for (const fs::path& copy : FilesIn(to)) Files::Flush(copy);
    Files::Flush(to);
}

}  // namespace

void SaveManager::Init(const fs::path& dataFolder) {
    baseFolder = dataFolder / BASE_FOLDER_NAME;
    tidiedFolders.clear();
}

fs::path SaveManager::DetermineSavePath(std::string_view foldername) const {
    return baseFolder / foldername;
}

std::string SaveManager::DetermineSaveFileName(std::string_view fileName) {
    return std::string(fileName).append(SAVE_ENDING);
}

void SaveManager::Save(std::string_view bytes, std::string_view fileName, std::string_view foldername) {
    const fs::path file = Locate(fileName, foldername);
    KeepAsideIfUnreadable(file);
    if (fileName.find(KEY_WITH_PREVIOUS_COPY) != fileName.npos && fs::exists(file)) {
        Files::KeepAs(file, Files::WithEnding(file, PREVIOUS_COPY_ENDING));
    }
    Files::WriteAtomically(file, bytes);
}

std::optional<std::string> SaveManager::Load(std::string_view fileName, std::string_view foldername) {
    const fs::path file = Locate(fileName, foldername);
    unreadableFiles.erase(file);  // this attempt decides anew
    return Files::ReadIfPresent(file, MAX_SAVE_BYTES);
}

void SaveManager::Delete(std::string_view fileName, std::string_view foldername) {
    const fs::path file = Locate(fileName, foldername);
    KeepAsideIfUnreadable(file);
    if (fs::remove(file)) Files::Flush(file.parent_path());
}

void SaveManager::DeleteAll(std::string_view foldername) {
    const fs::path folder = OpenFolder(foldername);
    for (const fs::path& file : FilesIn(folder)) fs::remove(file);
    Files::Flush(folder);
}

std::vector<std::string> SaveManager::ListFolders() const {
    return NamesIn(baseFolder, "");
}

std::vector<std::string> SaveManager::ListKeys(std::string_view foldername) const {
    return NamesIn(OpenFolder(foldername), SAVE_ENDING);
}

bool SaveManager::IsFolderOfItsOwn(std::string_view foldername) const {
    std::error_code missing;
    return fs::is_directory(fs::symlink_status(OpenFolder(foldername), missing));
}

void SaveManager::MarkUnreadable(std::string_view fileName, std::string_view foldername) {
    unreadableFiles.insert(DetermineSavePath(foldername) / DetermineSaveFileName(fileName));
}

void SaveManager::CopyFolder(std::string_view sourceDirName, std::string_view destDirName) {
    const fs::path source = OpenFolder(sourceDirName);
    const fs::path destination = OpenFolder(destDirName);
    if (!fs::exists(source)) {
        return Log::Write(Log::Kind::Message, fmt::format("Dir for copy doesn't exist: {}/", source.native()));
    }

    const fs::path copy = Files::WithEnding(destination, UNFINISHED_COPY_ENDING);
    fs::remove_all(copy);
    try {
        CopyFiles(source, copy);
        Files::ReplaceFolder(destination, copy);
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(copy, ignored);  // on a full disk, the saves themselves need the space
        throw;
    }
}

void SaveManager::RestoreFolder(std::string_view source, std::string_view destination) {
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
    Files::ReplaceFolder(slot, backup);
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
