#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <exception>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SideBySide.h"

namespace torvek::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TEMPORARY_ENDING = ".tmp";
constexpr std::string_view REPLACED_ENDING = "_old";
constexpr mode_t NEW_FILE_MODE = 0600;
constexpr mode_t NEW_FOLDER_MODE = 0700;

// The standard streams can neither flush to the disk nor tell why they failed.
class OpenFile {
public:
    OpenFile(const Path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {
        if (descriptor < 0) Fail("Cannot open");
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // A folder, a pipe or a device in the place of a file is refused before anything is read from it.
    std::string ReadAll(std::uintmax_t sizeLimit) const {
        struct stat status {};
        if (fstat(descriptor, &status) != 0) Fail("Cannot read");
        if (!S_ISREG(status.st_mode)) Refuse("Cannot read what is not a file", std::errc::invalid_argument);
        if (static_cast<std::uintmax_t>(status.st_size) > sizeLimit) {
            Refuse("Cannot read a file this large", std::errc::file_too_large);
        }

        std::string content(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t filled = 0;
        while (filled < content.size()) {
            const ssize_t count = read(descriptor, content.data() + filled, content.size() - filled);
            if (count == 0) break;
            filled += BytesMoved(count, "Cannot read");
        }
        content.resize(filled);
        return content;
    }

    void WriteAll(std::string_view content) const {
        while (!content.empty()) {
            content.remove_prefix(BytesMoved(write(descriptor, content.data(), content.size()), "Cannot write"));
        }
    }

    void Flush() const {
        // EINVAL is the answer of a file system that has no way to flush this kind of file.
        if (fsync(descriptor) != 0 && errno != EINVAL) Fail("Cannot flush");
    }

private:
    std::size_t BytesMoved(ssize_t result, const char* failure) const {
        if (result < 0 && errno != EINTR) Fail(failure);
        return result < 0 ? 0 : static_cast<std::size_t>(result);
    }

    [[noreturn]] void Fail(const char* failure) const {
        const std::error_code cause(errno, std::generic_category());
        throw fs::filesystem_error(failure, path, cause);
    }

    [[noreturn]] void Refuse(const char* failure, std::errc cause) const {
        throw fs::filesystem_error(failure, path, std::make_error_code(cause));
    }

    const Path path;
    const int descriptor;
};

Path FolderOf(const Path& path) {
    return fs::absolute(path).parent_path();
}

// "file.1234-7.tmp": the writer's process and its count of writes. The old form "file.tmp" has no writer.
Path TemporaryFor(const Path& file) {
    static std::atomic<unsigned long> writes = 0;
    return WithEnding(file,
                      "." + std::to_string(getpid()) + "-" + std::to_string(++writes) + std::string(TEMPORARY_ENDING));
}

std::optional<pid_t> WriterOf(std::string_view temporaryName) {
    temporaryName.remove_suffix(TEMPORARY_ENDING.size());
    const std::size_t tag = temporaryName.rfind('.');
    const std::size_t dash = temporaryName.rfind('-');
    if (tag == temporaryName.npos || dash == temporaryName.npos || dash < tag) return std::nullopt;
    pid_t writer = 0;
    const char* const first = temporaryName.data() + tag + 1;
    const auto [end, failure] = std::from_chars(first, temporaryName.data() + dash, writer);
    if (failure != std::errc() || end != temporaryName.data() + dash) return std::nullopt;
    return writer;
}

// A writer that is gone left its file for good; one still running may be writing it. A process that took the id of a
// gone writer keeps its leftover a while longer, which does no harm.
bool IsLeftover(std::string_view temporaryName) {
    const std::optional<pid_t> writer = WriterOf(temporaryName);
    if (!writer) return true;
    if (*writer == getpid()) return false;
    return *writer <= 0 || (kill(*writer, 0) != 0 && errno == ESRCH);
}

// For leftovers, whose removal may fail without harm and is tried again the next time.
void Discard(const Path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace

Path WithEnding(Path path, std::string_view ending) {
    return path += ending;
}

// Not blocking, so that a pipe is refused rather than waited on. A file reads as it would otherwise.
std::string Read(const Path& file, std::uintmax_t sizeLimit) {
    return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadAll(sizeLimit);
}

// A link that leads nowhere is there, and cannot be read.
std::optional<std::string> ReadIfPresent(const Path& file, std::uintmax_t sizeLimit) {
    if (!fs::exists(fs::symlink_status(file))) return std::nullopt;
    return Read(file, sizeLimit);
}

void WriteAtomically(const Path& file, std::string_view content) {
    const Path folder = FolderOf(file);
    const Path temporary = TemporaryFor(file);
    MakeFolder(folder);

    const OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    try {
        output.WriteAll(content);
        output.Flush();
        fs::rename(temporary, file);
    } catch (...) {
        Discard(temporary);
        throw;
    }
    Flush(folder);
}

// Each file is flushed on its own; flushed side by side, their writes reach the disk together.
void WriteAllAtomically(const std::vector<std::pair<Path, std::string_view>>& files) {
    constexpr std::size_t MOST_FLUSHES_AT_ONCE = 8;
    std::vector<Path> temporaries;
    std::set<Path> folders;
    for (const auto& [file, content] : files) {
        folders.insert(FolderOf(file));
        temporaries.push_back(TemporaryFor(file));
    }
    for (const Path& folder : folders) MakeFolder(folder);

    const auto discardFrom = [&](std::size_t first) {
        for (std::size_t i = first; i < temporaries.size(); ++i) Discard(temporaries[i]);
    };
    try {
        SideBySide(files.size(), MOST_FLUSHES_AT_ONCE, [&](std::size_t i) {
            const OpenFile output(temporaries[i], O_WRONLY | O_CREAT | O_TRUNC);
            output.WriteAll(files[i].second);
            output.Flush();
        });
    } catch (...) {
        discardFrom(0);
        throw;
    }

    for (std::size_t i = 0; i < files.size(); ++i) {
        try {
            fs::rename(temporaries[i], files[i].first);
        } catch (...) {
            discardFrom(i);
            throw;
        }
    }
    for (const Path& folder : folders) Flush(folder);
}

bool IsTemporary(const Path& file) {
    return file.filename().native().ends_with(TEMPORARY_ENDING);
}

void DiscardLeftovers(const Path& folder) {
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename();
        if (!IsTemporary(entry.path()) || !IsLeftover(name)) continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) Discard(entry.path());
    }
}

void MakeFolder(const Path& folder) {
    if (fs::is_directory(folder)) return;
    MakeFolder(FolderOf(folder));
    if (mkdir(folder.c_str(), NEW_FOLDER_MODE) != 0 && errno != EEXIST) {
        throw fs::filesystem_error("Cannot make the folder", folder, std::error_code(errno, std::generic_category()));
    }
    Flush(FolderOf(folder));
}

void KeepPrivate(const Path& path) {
    std::error_code missing;
    fs::permissions(path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, missing);
    if (missing && missing != std::errc::no_such_file_or_directory) {
        throw fs::filesystem_error("Cannot keep others out of", path, missing);
    }
}

void KeepAs(const Path& file, const Path& secondName) {
    fs::remove(secondName);

    // A link takes no space and needs no reading, so it also works on a full disk and for a damaged file.
    std::error_code linkFailure;
    fs::create_hard_link(file, secondName, linkFailure);
    if (linkFailure) WriteAtomically(secondName, Read(file));
}

void Flush(const Path& path) {
    OpenFile(path, O_RDONLY).Flush();
}

void FlushAll(const std::vector<Path>& paths) {
    constexpr std::size_t MOST_FLUSHES_AT_ONCE = 8;
    SideBySide(paths.size(), MOST_FLUSHES_AT_ONCE, [&](std::size_t i) { Flush(paths[i]); });
}

void ReplaceFolder(const Path& folder, const Path& replacement) {
    const Path replaced = WithEnding(folder, REPLACED_ENDING);
    RecoverFolder(folder);
    if (fs::exists(folder)) fs::rename(folder, replaced);
    try {
        fs::rename(replacement, folder);
    } catch (...) {
        RecoverFolder(folder);
        throw;
    }
    Flush(FolderOf(folder));
    Discard(replaced);
}

void RecoverFolder(const Path& folder) {
    const Path replaced = WithEnding(folder, REPLACED_ENDING);
    if (!fs::exists(replaced)) return;

    if (fs::exists(folder)) {
        Discard(replaced);
    } else {
        fs::rename(replaced, folder);
    }
}

}  // namespace torvek::Files
