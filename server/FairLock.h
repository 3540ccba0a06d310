#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A lock that is given in the order it was asked for. A caller that lets it go and asks again at once, as an upload
// does between its pieces, goes behind every caller that was already waiting, where a plain mutex would most often
// hand it straight back.
namespace torvek::standin {

class FairLock {
public:
    void lock() {
        std::unique_lock hold(inner);
        const std::uint64_t mine = next++;
        turn.wait(hold, [&] { return serving == mine; });
    }

    void unlock() {
        bool isAnyWaiting = false;
        {
            const std::lock_guard hold(inner);
            ++serving;
            isAnyWaiting = serving != next;
        }
        if (isAnyWaiting) turn.notify_all();
    }

    // Those that wait for their turn.
    std::uint64_t Waiting() {
        const std::lock_guard hold(inner);
        return next - serving - (next != serving ? 1 : 0);
    }

private:
    std::mutex inner;  // of what follows
    std::condition_variable turn;
    std::uint64_t next = 0;     // the ticket of whoever asks next
    std::uint64_t serving = 0;  // the ticket whose turn it is
};

}  // namespace torvek::standin
