#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <SQLiteCpp/Database.h>

struct sqlite3;

// Copies the database's log back into the database on a thread and a connection of its own, so that no call waits
// on the disk for it: the calls' connection, which commits under the service's one lock, takes no copy of its own
// but the rare one that keeps the log from growing without bound, when the calls write faster than this thread
// copies.
namespace torvek::standin {

class Checkpointer {
public:
    // `calls` is the connection that the calls commit on, open on the file at `path` in WAL mode.
    Checkpointer(SQLite::Database& calls, const std::string& path);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Pages in the log at which it is copied back, as SQLite would on its own, and past which a commit copies it
    // itself.
    static constexpr int PAGES_TO_COPY = 1000;
    static constexpr int MOST_PAGES = 16000;

private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();
    void Copy(sqlite3* db, const char* name);

    SQLite::Database& calls;
    SQLite::Database own;
    std::mutex lock;  // of what follows
    std::condition_variable woken;
    bool isWanted = false, isStopping = false, hasFailed = false;
    std::thread thread;
};

}  // namespace torvek::standin
