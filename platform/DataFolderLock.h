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

    // The folder cannot be locked, and whoever asked leaves, having changed nothing. The text says why.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Another process holds the lock.
    struct Busy : Refused {
        Busy() : Refused(BUSY) {}
    };

    // Nothing can be written in the folder at all (read-only, or another user's): no copy can save there, so the
    // game may play on unlocked, saying that nothing will be saved. The tools leave.
    struct Unwritable : Refused {
        using Refused::Refused;
    };

    // Makes the folder when it is missing, open to its owner only, and takes an older build's folder from others once
    // the lock is held. Throws Busy, Unwritable, or else Refused with the system's reason.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False once a folder that this process has locked is no longer where it was locked: moved or removed, with another
    // folder, or none, at its path. What is written there then is under no lock. True for a folder that it holds no
    // lock of.
    static bool IsInPlace(const std::filesystem::path& folder);

private:
    std::filesystem::path lockedFolder;
    int descriptor = -1;
};

}  // namespace torvek
