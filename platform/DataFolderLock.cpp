#include "platform/DataFolderLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Files.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

// It stays when the holder leaves: removing it would let a third process lock a new file while a second still holds
// the old one. It is opened for reading, which a lock needs no more than, so that a read-only folder can be refused for
// what cannot be written there. Not blocking: a pipe in its place would wait for a writer for ever, and it locks as
// well.
constexpr const char* LOCK_FILE = "torvek.lock";
constexpr mode_t LOCK_FILE_MODE = 0600;

[[noreturn]] void Fail(const char* failure, const fs::path& path) {
    throw fs::filesystem_error(failure, path, std::error_code(errno, std::generic_category()));
}

}  // namespace

DataFolderLock::DataFolderLock(const fs::path& folder) {
    Files::MakeFolder(folder);
    const fs::path file = folder / LOCK_FILE;
    descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, LOCK_FILE_MODE);
    if (descriptor < 0) Fail("Cannot open the lock", file);

    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int cause = errno;
        close(descriptor);
        if (cause == EWOULDBLOCK) throw Busy();
        errno = cause;
        Fail("Cannot lock", file);
    }

    try {
        Files::KeepPrivate(folder);
    } catch (...) {
        close(descriptor);
        throw;
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

}  // namespace torvek
