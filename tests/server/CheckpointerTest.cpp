#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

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

// A database in WAL mode as the calls' connection opens it, with a table of that name for rows of bytes.
void MakeLogged(SQLite::Database& db, const std::string& table) {
    ASSERT_EQ(db.execAndGet("PRAGMA journal_mode=WAL").getString(), "wal");
    db.exec("PRAGMA synchronous=NORMAL");
    db.setBusyTimeout(5000);
    db.exec("CREATE TABLE " + table + " (id INTEGER PRIMARY KEY, bytes BLOB NOT NULL)");
}

// Commits that never pause, one of them as large as an upload: the log's file never holds more than the pages at
// which a commit copies it and that one commit; once the writers are quiet, the file is emptied.
TEST(Checkpointer, TheLogIsBoundedUnderWritesAndEmptiedOnceTheyAreQuiet) {
    const TemporaryFolder folder;
    const std::string path = (folder.path / "bounded.sqlite").string();
    const std::filesystem::path log = path + "-wal";
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    ASSERT_NO_FATAL_FAILURE(MakeLogged(db, "rows"));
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

// An upload's pieces, each its own commit, that wait for room before each: the log starts again after each copy,
// near the pages at which the thread copies it, and never comes near the pages at which a commit would have to copy
// it under the calls' lock. Every piece is kept.
TEST(Checkpointer, PiecesThatWaitForRoomKeepTheLogFarBelowItsBound) {
    const TemporaryFolder folder;
    const std::string path = (folder.path / "paced.sqlite").string();
    const std::filesystem::path log = path + "-wal";
    SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    ASSERT_NO_FATAL_FAILURE(MakeLogged(db, "pieces"));
    const int pageBytes = db.execAndGet("PRAGMA page_size").getInt();

    Checkpointer checkpointer(db, path);
    const std::string piece(256 << 10, 'p');
    const int piecePages = static_cast<int>(piece.size()) / pageBytes + 2;
    SQLite::Statement insert(db, "INSERT INTO pieces (bytes) VALUES (?)");
    std::uintmax_t most = 0;
    for (int i = 0; i < 256; ++i) {  // 64 MiB, four uploads of the largest
        checkpointer.WaitForRoom();
        SQLite::Transaction transaction(db, Checkpointer::CALLS_BEGIN);
        insert.bind(1, piece.data(), static_cast<int>(piece.size()));
        insert.exec();
        insert.reset();
        transaction.commit();
        most = std::max(most, SizeOf(log));
    }
    const std::uintmax_t bound = 32 + (Checkpointer::PAGES_TO_COPY + 2 * piecePages) * (pageBytes + 24);
    EXPECT_LE(most, bound) << "pages of " << pageBytes << " bytes";
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM pieces").getInt(), 256);
}

// A call reads, then writes, in one transaction on the calls' connection, while the log's copy runs beside it: the
// copy that empties the log once the writers are quiet, and one under way that holds the writer's lock as it copies.
// Each comes at the moment that matters, from a connection of its own as the thread's is, so that the race is the
// same each time. The call is never refused, and the log is still emptied once the writers are quiet.
TEST(Checkpointer, ACallThatReadsBeforeItWritesIsNeverRefusedForTheLogsCopy) {
    struct Case {
        const char* name;
        // The call on `calls`, and the copy on `copier` at the moment that matters; a copy that finds the call's lock
        // gives up.
        std::function<void(SQLite::Database& copier, SQLite::Database& calls)> race;
    };
    const Case cases[] = {
        {"a copy that empties the log between the call's read and its write",
         [](SQLite::Database& copier, SQLite::Database& calls) {
             SQLite::Transaction call(calls, Checkpointer::CALLS_BEGIN);
             calls.execAndGet("SELECT count(*) FROM rows").getInt();
             sqlite3_wal_checkpoint_v2(copier.getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
             calls.exec("INSERT INTO rows (bytes) VALUES (zeroblob(1))");
             call.commit();
         }},
        {"a copy that holds the writer's lock when the call comes, and lets it go a while after",
         [](SQLite::Database& copier, SQLite::Database& calls) {
             copier.exec("BEGIN IMMEDIATE");
             std::thread later([&copier] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(200));
                 copier.exec("COMMIT");
             });
             try {
                 SQLite::Transaction call(calls, Checkpointer::CALLS_BEGIN);
                 calls.execAndGet("SELECT count(*) FROM rows").getInt();
                 calls.exec("INSERT INTO rows (bytes) VALUES (zeroblob(1))");
                 call.commit();
             } catch (...) {
                 later.join();
                 throw;
             }
             later.join();
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const TemporaryFolder folder;
        const std::string path = (folder.path / "raced.sqlite").string();
        const std::filesystem::path log = path + "-wal";
        SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        ASSERT_NO_FATAL_FAILURE(MakeLogged(db, "rows"));
        const Checkpointer checkpointer(db, path);
        for (int i = 0; i < 20; ++i) db.exec("INSERT INTO rows (bytes) VALUES (zeroblob(4096))");
        // The log wholly copied, so that the call's read takes nothing from it and keeps no copy from emptying it.
        SQLite::Database copier(path, SQLite::OPEN_READWRITE);
        copier.exec("SELECT count(*) FROM rows");  // a connection finds the log on its first read
        int logged = -1, copied = -2;
        ASSERT_EQ(sqlite3_wal_checkpoint_v2(copier.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied),
                  SQLITE_OK);
        ASSERT_GT(logged, 0);
        ASSERT_EQ(logged, copied);

        try {
            each.race(copier, db);
        } catch (const SQLite::Exception& refused) {
            ADD_FAILURE() << "the call was refused: " << refused.what() << " (SQLite code "
                          << refused.getExtendedErrorCode() << ")";
        }

        for (int tries = 0; tries < 600 && SizeOf(log) > 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(SizeOf(log), 0U) << "once the writers are quiet";
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM rows").getInt(), 21);
    }
}

}  // namespace
}  // namespace torvek::test
