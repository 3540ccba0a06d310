#include "platform/DataFolderLock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

// It stays when the holder leaves: removing it would let a third process lock a new file while a second still holds
// the old one. It is opened for reading, which a lock needs no more than, so that a folder where nothing can be written
// is told from one where the lock itself is in the way. Not blocking: a pipe in its place would wait for a writer for
// ever, and it locks as well.
constexpr const char* LOCK_FILE = "torvek.lock";
constexpr mode_t LOCK_FILE_MODE = 0600;

bool CanWriteIn(const fs::path& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

// Unwritable when the folder, or where it would be made, cannot be written; any other cause is no reason to share it.
[[noreturn]] void Refuse(const char* failure, const fs::path& folder, const fs::path& path, int cause) {
    const std::string reason = std::string(failure) + " " + path.string() + ": " + std::strerror(cause);
    const bool isDenied = cause == EACCES || cause == EPERM || cause == EROFS;
    if (isDenied && !CanWriteIn(folder)) throw DataFolderLock::Unwritable(reason);
    throw DataFolderLock::Refused(reason);
}

// The locks that the process holds. They outlive a ResetProcess, and so does this, which is never destroyed.
struct HeldLocks {
    std::mutex mutex;
    std::vector<const DataFolderLock*> locks;
};

HeldLocks& Held() {
    static auto* held = new HeldLocks;
    return *held;
}

fs::path Normal(const fs::path& folder) {
    const fs::path normal = fs::absolute(folder).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) : lockedFolder(Normal(folder)) {
    try {
        Files::MakeFolder(folder);
    } catch (const fs::filesystem_error& error) {
        Refuse("Cannot make the data folder", folder, error.path1(), error.code().value());
    }
    const fs::path file = folder / LOCK_FILE;
    descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, LOCK_FILE_MODE);
    if (descriptor < 0) Refuse("Cannot open the lock", folder, file, errno);

    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK) throw Busy();
        Refuse("Cannot lock", folder, file, cause);
    }

    // Locked, on a folder that may still be another user's or on a read-only disk.
    std::error_code kept;
    try {
        Files::KeepPrivate(folder);
    } catch (const fs::filesystem_error& error) {
        kept = error.code();
    }
    if (kept || !CanWriteIn(folder)) {
        close(descriptor);
        Refuse("Cannot write in", folder, folder, kept ? kept.value() : errno);
    }
    const std::lock_guard lock(Held().mutex);
    Held().locks.push_back(this);
}

DataFolderLock::~DataFolderLock() {
    {
        const std::lock_guard lock(Held().mutex);
        std::erase(Held().locks, this);
    }
    close(descriptor);
}

// The lock's file, held open, is the one at the folder's path only while the folder is where it was.
bool DataFolderLock::IsInPlace(const fs::path& folder) {
    const fs::path wanted = Normal(folder);
    const std::lock_guard lock(Held().mutex);
    const auto held =
        std::ranges::find_if(Held().locks, [&](const DataFolderLock* each) { return each->lockedFolder == wanted; });
    if (held == Held().locks.end()) return true;
    struct stat locked {};
    struct stat now {};
    if (fstat((*held)->descriptor, &locked) != 0) return false;
    return lstat((wanted / LOCK_FILE).c_str(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino;
}

}  // namespace torvek
