/*
 * Finds shipped files by relative path under one assets root, trying the chosen sport's folder
 * before the root itself. Root and sport sit in a process-wide object and are copied out under its
 * lock, so the disk is searched without holding it. Find and List first turn away a path that
 * could climb out of the root, and Read goes through Find, so it obeys the same rule.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/Files.h"
#include "platform/ProcessWide.h"

namespace torvek::Resources {
namespace {

namespace fs = std::filesystem;

// Made anew after ResetProcess, which forgets a root or sport set earlier.
struct Location {
    std::mutex mutex;
    // A folder of their own, so that no file of the game lies beside the player's where a data folder and the
    // assets share a parent (an install to ~/.local, whose share/torvek is also the default data folder).
    fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "torvek" / "assets";
    std::string sport;
};

std::optional<fs::path> SportFolder() {
    Location& location = ProcessWide<Location>();
    const std::lock_guard lock(location.mutex);
    if (location.sport.empty()) return std::nullopt;
    return location.root / location.sport;
}

bool StaysInside(const fs::path& path) {
    // Joining an absolute path would replace the root, and ".." could climb out of it. Any ".." is
    // refused, even in "Data/../teams.json", which would stay inside.
    return path.is_relative() && path.native().find('\0') == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list instead of throwing, so a sport need not
    // have each shared folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace

void SetRoot(fs::path folder) {
    Location& location = ProcessWide<Location>();
    const std::lock_guard lock(location.mutex);
    location.root = std::move(folder);
}

fs::path Root() {
    Location& location = ProcessWide<Location>();
    const std::lock_guard lock(location.mutex);
    return location.root;
}

void SetSport(std::string folderName) {
    Location& location = ProcessWide<Location>();
    const std::lock_guard lock(location.mutex);
    location.sport = std::move(folderName);
}

std::optional<fs::path> Find(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    if (const auto sport = SportFolder(); sport && IsFile(*sport / path)) return *sport / path;
    if (fs::path shared = Root() / path; IsFile(shared)) return shared;
    return std::nullopt;
}

std::string Read(std::string_view path) {
    const auto file = Find(path);
    if (!file) throw std::runtime_error("Missing resource: " + std::string(path));
    return Files::Read(*file);
}

Listing List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    Listing listing{.shared = FilesIn(Root() / folder)};
    if (const auto sport = SportFolder()) listing.ofSport = FilesIn(*sport / folder);
    return listing;
}

}  // namespace torvek::Resources
