#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

struct sqlite3;

// Copies the database's log back into the database on a thread and a connection of its own, so that no call waits
// on the disk for it: the calls' connection, which commits under the service's one lock, takes no copy of its own
// but the rare one that keeps the log from growing without bound, when the calls write faster than this thread
// copies. Once the writers have been quiet for a while, the log's file is emptied.
namespace torvek::standin {

class Checkpointer {
public:
    // `calls` is the connection that the calls commit on, open on the file at `path` in WAL mode.
    Checkpointer(SQLite::Database& calls, const std::string& path);

    // How each transaction on the calls' connection begins: with the writer's lock, which a copy of the whole log
    // holds while it copies, so that a call waits for that copy by the connection's busy timeout. A transaction that
    // began with a read would be refused at once when it came to write: SQLite waits for no lock that a reader asks
    // for to write, and a reader whose view began before the log started again can never write.
    static constexpr SQLite::TransactionBehavior CALLS_BEGIN = SQLite::TransactionBehavior::IMMEDIATE;
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Pages in the log at which it is copied back, as SQLite would on its own, and at which a commit waits for the
    // copy under way and copies the rest itself: the log then starts again from its beginning at the next commit,
    // so that it never holds more than MOST_PAGES and one commit's pages.
    static constexpr int PAGES_TO_COPY = 1000;
    static constexpr int MOST_PAGES = 4000;
    // What the log's file keeps of its size each time the log starts again; the rest is given back to the disk.
    static constexpr std::int64_t BYTES_KEPT = 4 << 20;
    // With no commit for this long, the log is copied back whole and its file emptied.
    static constexpr std::chrono::milliseconds QUIET{1000};

    // For a writer that writes much in many transactions, as an upload does its pieces, off the calls' lock before
    // each: once the log holds PAGES_TO_COPY pages, waits until the thread has copied it back, so that the log starts
    // again long before MOST_PAGES, and no commit of any call has to copy it under the lock meanwhile.
    void WaitForRoom();

private:
    using Steady = std::chrono::steady_clock;

    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();
    bool Copy(sqlite3* db, const char* name, int mode);

    SQLite::Database& calls;
    SQLite::Database own;
    std::mutex copying;  // one copy at a time, so that a commit that must copy waits for the one under way
    std::mutex lock;     // of what follows
    std::condition_variable woken, copied;
    bool isWanted = false, isStopping = false, hasFailed = false;
    int pagesInLog = 0;                              // as the last commit found them
    std::uint64_t copiesBegun = 0, copiesEnded = 0;  // by the thread
    bool hasLog = false;                             // commits have come since the log's file was last emptied
    Steady::time_point lastCommit;
    std::thread thread;
};

}  // namespace torvek::standin
