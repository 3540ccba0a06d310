#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// The service's one lock: a plain mutex for the calls, which hold it briefly and most often one after the other, and
// a way for a caller that takes it many times in a row, as an upload does for its pieces, to let every call that was
// already waiting have it first. A plain mutex would most often hand the lock straight back to that caller, and a lock
// that always goes in turn would make every call wait for the next one to wake.
namespace torvek::standin {

class ServiceLock {
public:
    void lock() {
        {
            const std::lock_guard hold(inner);
            ++asked;
        }
        calls.lock();
        bool isAnyWaitingBehind = false;
        {
            const std::lock_guard hold(inner);
            ++taken;
            isAnyWaitingBehind = lettingGo > 0;
        }
        if (isAnyWaitingBehind) turn.notify_all();
    }

    void unlock() { calls.unlock(); }

    // Returns once every caller that had asked for the lock by now has had it. Called without the lock, by any
    // number of callers at once.
    void LetThoseWaitingGoFirst() {
        std::unique_lock hold(inner);
        const std::uint64_t before = asked;
        ++lettingGo;
        turn.wait(hold, [&] { return taken >= before; });
        --lettingGo;
    }

    // Those that have asked for the lock and not had it yet.
    std::uint64_t Waiting() {
        const std::lock_guard hold(inner);
        return asked - taken;
    }

private:
    std::mutex calls;  // the lock itself
    std::mutex inner;  // of what follows
    std::condition_variable turn;
    std::uint64_t asked = 0, taken = 0;
    int lettingGo = 0;  // callers that wait for those before them
};

}  // namespace torvek::standin
