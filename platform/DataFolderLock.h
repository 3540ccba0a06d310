#pragma once

#include <filesystem>
#include <stdexcept>

namespace torvek {

// Keeps a data folder to one process: two copies of the game, or the game and a tool, would overwrite each other's
// saves. The lock belongs to the system, so it goes with the process however that ends, a kill included.
class DataFolderLock {
public:
    // What a second copy says before it leaves, having changed nothing.
    static constexpr const char* BUSY = "Torvek is already running on this data folder";

    struct Busy : std::runtime_error {
        Busy() : std::runtime_error(BUSY) {}
    };

    // Makes the folder when it is missing, open to its owner only, and takes an older build's folder from others once
    // the lock is held. Throws Busy when another process holds it, and filesystem_error when the system refuses.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace torvek
