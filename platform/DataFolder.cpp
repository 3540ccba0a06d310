/*
 * Works out the data folder afresh on each call, from the folder set by the program or else from
 * the environment, and keeps what was learned about it while running. All of this sits in one
 * process-wide record, where only the gone mark is guarded for use across threads.
 */
#include "platform/DataFolder.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/ProcessWide.h"

namespace torvek::DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr const char* FOLDER_NAME = "torvek";

struct Replacement {
    std::optional<fs::path> folder;
    bool isUnwritable = false;
    std::atomic<bool> isGone = false;  // told by the writer's thread
    std::mutex goneMutex;
    fs::path goneFolder;  // under goneMutex
};

// The XDG rules count an empty or relative path as not set.
std::optional<fs::path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty path counts as relative, so this test covers an empty value too.
    if (!value || fs::path(value).is_relative()) return std::nullopt;
    return value;
}

}  // namespace

fs::path Get() {
    if (const auto& replaced = ProcessWide<Replacement>().folder) return *replaced;
    // With XDG_DATA_HOME=data, which is relative, and HOME=/home/u, the result is
    // /home/u/.local/share/torvek.
    if (const auto dataHome = FromEnvironment("XDG_DATA_HOME")) return *dataHome / FOLDER_NAME;
    if (const auto home = FromEnvironment("HOME")) return *home / ".local" / "share" / FOLDER_NAME;
    throw std::runtime_error("There is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

void Set(const fs::path& folder) {
    // Made absolute now, so that a later change of working directory does not move it.
    ProcessWide<Replacement>().folder = fs::absolute(folder);
}

void MarkUnwritable() {
    ProcessWide<Replacement>().isUnwritable = true;
}

bool IsUnwritable() {
    return ProcessWide<Replacement>().isUnwritable;
}

void MarkGone(const fs::path& folder) {
    auto& replacement = ProcessWide<Replacement>();
    {
        const std::scoped_lock lock(replacement.goneMutex);
        if (replacement.goneFolder.empty()) replacement.goneFolder = folder;
    }
    // Set after the path, so that whoever sees the flag finds the folder already named.
    replacement.isGone = true;
}

fs::path GoneFolder() {
    auto& replacement = ProcessWide<Replacement>();
    {
        const std::scoped_lock lock(replacement.goneMutex);
        if (!replacement.goneFolder.empty()) return replacement.goneFolder;
    }
    return Get();
}

bool IsGone() {
    return ProcessWide<Replacement>().isGone;
}

}  // namespace torvek::DataFolder
