#include "server/Checkpointer.h"

#include <utility>

#include <sqlite3.h>

#include "platform/Log.h"

namespace torvek::standin {

Checkpointer::Checkpointer(SQLite::Database& calls, const std::string& path)
    : calls(calls), own(path, SQLite::OPEN_READWRITE) {
    // A connection finds the log on its first read; until then it has none to copy.
    own.exec("SELECT count(*) FROM sqlite_master");
    // Takes the place of SQLite's own copying after a commit.
    sqlite3_wal_hook(calls.getHandle(), &Checkpointer::OnCommit, this);
    thread = std::thread([this] { Run(); });
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(calls.getHandle(), nullptr, nullptr);
    {
        const std::lock_guard hold(lock);
        isStopping = true;
    }
    woken.notify_one();
    thread.join();
}

int Checkpointer::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    if (pages >= MOST_PAGES) {
        // With no other writer while the commit's lock is held, this copy takes the whole log, and the next commit
        // starts it again from its beginning.
        checkpointer.Copy(db, name);
    } else if (pages >= PAGES_TO_COPY) {
        {
            const std::lock_guard hold(checkpointer.lock);
            checkpointer.isWanted = true;
        }
        checkpointer.woken.notify_one();
    }
    return SQLITE_OK;
}

void Checkpointer::Run() {
    for (;;) {
        {
            std::unique_lock hold(lock);
            woken.wait(hold, [this] { return isWanted || isStopping; });
            if (isStopping) return;
            isWanted = false;
        }
        // Never waits for the writers, nor they for it: what they add meanwhile is copied the next time.
        Copy(own.getHandle(), nullptr);
    }
}

void Checkpointer::Copy(sqlite3* db, const char* name) {
    const int result = sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    const std::lock_guard hold(lock);
    // Busy only when the other copy is under way. A failure is told once until a copy succeeds again: the log
    // keeps every commit meanwhile.
    if (result == SQLITE_OK) {
        hasFailed = false;
    } else if (result != SQLITE_BUSY && !std::exchange(hasFailed, true)) {
        Log::Write(Log::Kind::Error,
                   std::string("The stand-in server cannot copy its database's log back: ") + sqlite3_errstr(result));
    }
}

}  // namespace torvek::standin
