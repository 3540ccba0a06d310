#include <csignal>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"

namespace torvek {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

// A process that takes the lock, says so through a pipe and waits to be killed.
class Holder {
public:
    explicit Holder(const fs::path& folder) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        pid = fork();
        if (pid == 0) {
            constexpr unsigned HANGING_SECONDS = 60;  // the bound is for a lock that hangs, not a measure
            alarm(HANGING_SECONDS);
            close(ends[0]);
            char held = 'n';
            try {
                const DataFolderLock lock(folder);
                held = 'y';
                (void)!write(ends[1], &held, 1);
                for (;;) pause();
            } catch (...) {
                (void)!write(ends[1], &held, 1);
            }
            _exit(1);
        }
        close(ends[1]);
        char answer = 'n';
        isHolding = read(ends[0], &answer, 1) == 1 && answer == 'y';
        close(ends[0]);
    }
    ~Holder() { Kill(); }

    void Kill() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = 0;
    }

    bool isHolding = false;

private:
    pid_t pid = 0;
};

TEST(DataFolderLock, ASecondProcessIsRefusedAndChangesNothingUntilTheHolderDies) {
    const fs::path folder = DataFolder::Get() / "careers";
    Holder holder(folder);
    ASSERT_TRUE(holder.isHolding);
    EXPECT_EQ(ModeOf(folder), fs::perms::owner_all);

    // As an older build left it: the refused copy must not even tighten it.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const std::vector<std::string> before = NamesIn(folder);
    try {
        const DataFolderLock second(folder);
        ADD_FAILURE() << "a second lock was granted";
    } catch (const DataFolderLock::Busy& busy) {
        EXPECT_STREQ(busy.what(), "Torvek is already running on this data folder");
    }
    EXPECT_EQ(NamesIn(folder), before);
    EXPECT_EQ(ModeOf(folder), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    holder.Kill();
    const DataFolderLock after(folder);
    EXPECT_EQ(ModeOf(folder), fs::perms::owner_all) << "an older build's folder is taken from others once locked";
    EXPECT_THROW(DataFolderLock{folder}, DataFolderLock::Busy) << "one process does not lock twice either";
}

// A sync tool or an editor may leave anything in its place: a pipe is opened without waiting for a writer.
TEST(DataFolderLock, APipeInThePlaceOfTheLockFileStillLocks) {
    const fs::path folder = DataFolder::Get() / "careers";
    fs::create_directories(folder);
    ASSERT_EQ(mkfifo((folder / "torvek.lock").c_str(), 0600), 0);
    Holder holder(folder);
    ASSERT_TRUE(holder.isHolding);
    EXPECT_THROW(DataFolderLock{folder}, DataFolderLock::Busy);
}

}  // namespace
}  // namespace torvek
