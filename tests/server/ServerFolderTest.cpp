#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

namespace fs = std::filesystem;

// The database holds what opens every account, so no other user of the machine may read it, nor its journal.
TEST_F(ServerTest, ItsFolderAndDatabaseAreItsOwnersOnlyAndAnOlderBuildsAreTightened) {
    const TemporaryFolder scratch;
    const fs::path folder = scratch.path / "server";
    const auto modes = [&] {
        const auto mode = [](const fs::file_status& status) { return static_cast<int>(status.permissions()) & 0777; };
        std::map<std::string, int> found = {{".", mode(fs::status(folder))}};
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            found[entry.path().filename()] = mode(entry.status());
        }
        return found;
    };
    const std::map<std::string, int> expected = {
        {".", 0700}, {"standin.sqlite", 0600}, {"standin.sqlite-shm", 0600}, {"standin.sqlite-wal", 0600}};

    for (const char* run : {"new", "older"}) {
        Start(folder);
        NewPeer("a custom id")->JoinMultiplayer("OWNER");
        EXPECT_EQ(modes(), expected) << run;
        server.reset();
        // As a build that made them with the usual modes would have left them.
        for (const auto& [name, mode] : modes()) {
            fs::permissions(folder / name, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        }
    }
}

}  // namespace
}  // namespace torvek::test
