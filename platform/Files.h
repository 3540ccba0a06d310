#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Whole-file operations that a crash or a power cut cannot leave half done. All of them throw when the system refuses.
namespace torvek::Files {

using Path = std::filesystem::path;

// `path` with `ending` added to its last name.
Path WithEnding(Path path, std::string_view ending);

inline constexpr std::uintmax_t NO_SIZE_LIMIT = std::numeric_limits<std::uintmax_t>::max();

// Only a regular file is read: anything else in its place, or a file larger than `sizeLimit`, throws.
std::string Read(const Path& file, std::uintmax_t sizeLimit = NO_SIZE_LIMIT);
std::optional<std::string> ReadIfPresent(const Path& file, std::uintmax_t sizeLimit = NO_SIZE_LIMIT);

// Writes a temporary file beside `file`, flushes it and renames it, so that `file` holds either all of its old content
// or all of the new. The temporary name is the writer's own, so that two writers never share one. The folder is made
// when missing. The file is readable by its owner only, as it may hold the key to an online account.
void WriteAtomically(const Path& file, std::string_view content);

// Does what WriteAtomically does, for many files at once and with one flush of each folder: the files reach the disk
// in no particular order among themselves, and all of them before it returns. When one cannot be written, none is
// (but a rename that fails half way leaves those before it in place).
void WriteAllAtomically(const std::vector<std::pair<Path, std::string_view>>& files);

// Whether the file's name is one that WriteAtomically, of this build or an older one, gives the file that it writes
// before the rename: such a file holds no save yet, or no longer does.
bool IsTemporary(const Path& file);

// Removes the temporary files in `folder` that writers have left, killed before their rename: those of an older build,
// which name no writer, and those whose writing process is gone. A live writer's, this process's included, may be
// under way and stays.
void DiscardLeftovers(const Path& folder);

// Keeps the present content of `file` under a second name, where it outlasts the next WriteAtomically.
void KeepAs(const Path& file, const Path& secondName);

// Makes the folder and those above it that are missing, each open to its owner only.
void MakeFolder(const Path& folder);

// Takes from the group and from others all access that an older build gave them; nothing when `path` is missing.
void KeepPrivate(const Path& path);

// Returns once the content of a file, or the names in a folder, have reached the disk.
void Flush(const Path& path);

// Does what Flush does for each path, a few side by side, so that the disk takes their writes together. Each is tried
// even when another fails; the first failure is thrown once all are done.
void FlushAll(const std::vector<Path>& paths);

// Puts the folder `replacement` in the place of `folder`, which is only moved aside until that has succeeded.
void ReplaceFolder(const Path& folder, const Path& replacement);

// Undoes or completes a ReplaceFolder that was cut short. Call it before any use of a folder that may be replaced.
void RecoverFolder(const Path& folder);

}  // namespace torvek::Files
