#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace torvek {

// The files under DataSaver: where they lie, and how they are changed so that no crash costs a career.
// `fileName` is a key, `foldername` the name of a slot's, a backup's or the global folder. Used by one thread only.
class SaveManager {
public:
    // A folder that this object has found or made is no longer where it was, or another one stands in its place: the
    // data folder was moved while the game ran, say. Whatever was written there would found a career anew, beside none
    // of its files and under no lock, so from then on nothing is written, deleted or replaced at all.
    struct FolderGone : std::runtime_error {
        FolderGone(const std::string& message, std::filesystem::path gone)
            : std::runtime_error(message), folder(std::move(gone)) {}

        std::filesystem::path folder;  // the one found missing
    };

    // Called again on the same folder, as each start of the engine does, it takes the folders as they are then, but a
    // folder that has gone since it was found stays gone.
    void Init(const std::filesystem::path& dataFolder);

    std::filesystem::path DetermineSavePath(std::string_view foldername) const;
    static std::string DetermineSaveFileName(std::string_view fileName);

    void Save(std::string_view bytes, std::string_view fileName, std::string_view foldername);

    // Saves whose order among themselves does not matter, as those of the days that only a later save names.
    struct Saved {
        std::string_view bytes;
        std::string_view fileName;
        std::string_view foldername;
    };
    void SaveAll(const std::vector<Saved>& saves);
    std::optional<std::string> Load(std::string_view fileName, std::string_view foldername);

    // Many loads at once, each giving what Load gives or the failure that it throws. The files are read side by side.
    struct Place {
        std::string_view fileName;
        std::string_view foldername;
    };
    struct Loading {
        std::optional<std::string> bytes;
        std::exception_ptr failure;
    };
    std::vector<Loading> LoadEach(const std::vector<Place>& places);
    void Delete(std::string_view fileName, std::string_view foldername);
    void DeleteAll(std::string_view foldername);

    // Sorted, and empty where there is no folder.
    std::vector<std::string> ListFolders() const;
    std::vector<std::string> ListKeys(std::string_view foldername) const;
    // Neither a link, to a folder or to none, nor a file.
    bool IsFolderOfItsOwn(std::string_view foldername) const;

    // The file will be kept as "….unreadable" when it is next overwritten or deleted, in case it can be repaired.
    void MarkUnreadable(std::string_view fileName, std::string_view foldername);

    void CopyFolder(std::string_view sourceDirName, std::string_view destDirName);
    void RestoreFolder(std::string_view source, std::string_view destination);

private:
    // These give the path after mending what a killed backup or restore has left there.
    std::filesystem::path OpenFolder(std::string_view foldername) const;
    std::filesystem::path Locate(std::string_view fileName, std::string_view foldername) const;

    void KeepAsideIfUnreadable(const std::filesystem::path& file);

    // A folder is told by its device and inode, which a rename of it, or of any folder above it, takes from its path.
    struct FolderIdentity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FolderIdentity&) const = default;
    };
    static std::optional<FolderIdentity> FolderIdentityOf(const std::filesystem::path& folder);
    // Throws FolderGone once the data folder, or the one of the saves, is not the one that this object found: what
    // stands at their paths then is another folder's, and nothing of it is read as the career's.
    void RequireReadable() const;
    [[noreturn]] void RefuseAsGone(const std::filesystem::path& gone) const;
    // Throws FolderGone unless the data folder is still the one that this process has locked, if it has, and unless
    // the data folder, the one of the saves and `folder` are each the one that this object found at its path, where it
    // has found one. Only a folder that it never found may be made.
    void RequireInPlace(const std::filesystem::path& folder);
    // Notes the folders that are there now and were not before, as they are when this object has made them.
    void NoteFolders(const std::filesystem::path& folder);

    // A save of the bytes that this object last wrote to a file, which is still the one that it wrote, changes nothing;
    // one of the bytes that a file from before holds, as a write would leave it, only flushes it.
    // Whatever changes a file changes one of these: a rename in its place brings another inode, and a write in place
    // its times.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;  // in nanoseconds
        long long changed = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Written {
        std::string bytes;
        Identity identity;
    };
    static std::optional<Identity> IdentityOf(const std::filesystem::path& file);
    bool HoldsAlready(const std::filesystem::path& file, std::string_view bytes) const;
    static bool IsOnDiskAlready(const std::filesystem::path& file, std::string_view bytes);
    void RememberWritten(const std::filesystem::path& file, std::string_view bytes);
    void ForgetWritten(const std::filesystem::path& folder);

    std::filesystem::path dataFolder;
    std::filesystem::path baseFolder;
    std::map<std::filesystem::path, FolderIdentity> knownFolders;
    mutable std::optional<std::string> goneFolder;  // why nothing is written or read any more
    mutable std::filesystem::path goneFolderPath;   // and which folder was found missing
    std::map<std::filesystem::path, Written> writtenFiles;
    std::set<std::filesystem::path> unreadableFiles;
    mutable std::set<std::filesystem::path> tidiedFolders;  // of temporary files that killed writers left
};

}  // namespace torvek
