#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "server/Checkpointer.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

using standin::Checkpointer;

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing ? 0 : size;
}

// Commits that never pause, one of them as large as an upload: the log's file never holds more than the pages at
// which a commit copies it and that one commit; once the writers are quiet, the file is emptied.
TEST(Checkpointer, TheLogIsBoundedUnderWritesAndEmptiedOnceTheyAreQuiet) {
    const TemporaryFolder folder;
    const std::string path = (folder.path / "bounded.sqlite").string();
    const std::filesystem::path log = path + "-wal";
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    ASSERT_EQ(db.execAndGet("PRAGMA journal_mode=WAL").getString(), "wal");
    db.exec("PRAGMA synchronous=NORMAL");
    db.setBusyTimeout(5000);
    db.exec("CREATE TABLE rows (id INTEGER PRIMARY KEY, bytes BLOB NOT NULL)");
    const int pageBytes = db.execAndGet("PRAGMA page_size").getInt();

    const Checkpointer checkpointer(db, path);
    const std::string row(64 << 10, 'r');
    const std::string upload(16 << 20, 'u');
    SQLite::Statement insert(db, "INSERT INTO rows (bytes) VALUES (?)");
    std::uintmax_t most = 0;
    for (int i = 0; i < 1200; ++i) {
        const std::string& bytes = i == 700 ? upload : row;
        insert.bind(1, bytes.data(), static_cast<int>(bytes.size()));
        insert.exec();
        insert.reset();
        most = std::max(most, SizeOf(log));
    }
    const std::uintmax_t largestCommit = upload.size() / pageBytes + 64;  // its pages, with the tree's own
    const std::uintmax_t bound = 32 + (Checkpointer::MOST_PAGES + largestCommit) * (pageBytes + 24);
    EXPECT_LE(most, bound) << "pages of " << pageBytes << " bytes";
    EXPECT_GT(most, 0U);

    for (int tries = 0; tries < 600 && SizeOf(log) > 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(SizeOf(log), 0U) << "once the writers are quiet";
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM rows").getInt(), 1200) << "every commit copied back";
}

}  // namespace
}  // namespace torvek::test
