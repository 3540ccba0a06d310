#include "server/Checkpointer.h"

#include <utility>

#include <sqlite3.h>

#include "platform/Log.h"

namespace torvek::standin {

Checkpointer::Checkpointer(SQLite::Database& calls, const std::string& path)
    : calls(calls), own(path, SQLite::OPEN_READWRITE) {
    // A connection finds the log on its first read; until then it has none to copy.
    own.exec("SELECT count(*) FROM sqlite_master");
    // Each time the log starts again, its first commit cuts the file back to this.
    calls.exec("PRAGMA journal_size_limit=" + std::to_string(BYTES_KEPT));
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
    copied.notify_all();
    thread.join();
}

int Checkpointer::OnCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto& checkpointer = *static_cast<Checkpointer*>(self);
    bool isNews = false;  // the thread is woken only for what it does not know yet, not for each commit
    {
        const std::lock_guard hold(checkpointer.lock);
        checkpointer.lastCommit = Steady::now();
        checkpointer.pagesInLog = pages;
        isNews = !std::exchange(checkpointer.hasLog, true);
        if (pages >= PAGES_TO_COPY) isNews = !std::exchange(checkpointer.isWanted, true) || isNews;
    }
    if (isNews) checkpointer.woken.notify_one();
    if (pages >= MOST_PAGES) {
        // With no other writer while the commit's lock is held, this copy takes the whole log once the thread's
        // copy has ended, and the next commit starts the log again from its beginning.
        checkpointer.Copy(db, name, SQLITE_CHECKPOINT_PASSIVE);
    }
    return SQLITE_OK;
}

void Checkpointer::Run() {
    std::unique_lock hold(lock);
    for (;;) {
        woken.wait(hold, [this] { return isWanted || isStopping || hasLog; });
        if (isStopping) {
            copied.notify_all();
            return;
        }
        if (isWanted) {
            isWanted = false;
            ++copiesBegun;
            hold.unlock();
            // Never waits for the writers, nor they for it: what they add meanwhile is copied the next time.
            Copy(own.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE);
            hold.lock();
            ++copiesEnded;
            copied.notify_all();
            continue;
        }
        const auto quiet = Steady::now() - lastCommit;
        if (quiet < QUIET) {
            woken.wait_for(hold, QUIET - quiet);
            continue;
        }
        // The writers are quiet: the log is copied back whole and its file emptied. This copy holds the writer's
        // lock while it copies, and a call that comes meanwhile waits for it as it begins; a call under way, or a
        // reader still on the log, makes this copy give up, and it is tried again after the next quiet.
        hasLog = false;
        hold.unlock();
        // What the log holds is copied first without the writer's lock, so that the copy that holds it has little
        // left to copy and no call waits long for it.
        Copy(own.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE);
        const bool isEmptied = Copy(own.getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE);
        hold.lock();
        if (!isEmptied) {
            hasLog = true;
            lastCommit = Steady::now();
        }
    }
}

void Checkpointer::WaitForRoom() {
    std::unique_lock hold(lock);
    if (pagesInLog < PAGES_TO_COPY || isStopping) return;
    // A copy that begins from now on: one under way may have begun before the last commit.
    const std::uint64_t awaited = copiesBegun + 1;
    isWanted = true;
    woken.notify_one();
    copied.wait(hold, [&] { return copiesEnded >= awaited || isStopping; });
}

bool Checkpointer::Copy(sqlite3* db, const char* name, int mode) {
    int result = SQLITE_OK;
    {
        const std::lock_guard one(copying);
        result = sqlite3_wal_checkpoint_v2(db, name, mode, nullptr, nullptr);
    }
    const std::lock_guard hold(lock);
    // Busy only when a writer or a reader is under way. A failure is told once until a copy succeeds again: the log
    // keeps every commit meanwhile.
    if (result == SQLITE_OK) {
        hasFailed = false;
    } else if (result != SQLITE_BUSY && !std::exchange(hasFailed, true)) {
        Log::Write(Log::Kind::Error,
                   std::string("The stand-in server cannot copy its database's log back: ") + sqlite3_errstr(result));
    }
    return result == SQLITE_OK;
}

}  // namespace torvek::standin
