#pragma once

#include <future>
#include <thread>

#include "platform/Entropy.h"

namespace torvek::test {

// Holds the career's dice on a thread of its own, as the day's worker does, for the scope's lifetime or until Release.
// A plain thread, not the pool's, so that settling the main loop meanwhile does not wait for it.
class HeldCareer {
public:
    HeldCareer() {
        worker = std::thread([this] {
            const Entropy::Borrow dice(loan);
            held.set_value();
            released.get_future().wait();
        });
        held.get_future().wait();
    }
    ~HeldCareer() { Release(); }
    HeldCareer(const HeldCareer&) = delete;
    HeldCareer& operator=(const HeldCareer&) = delete;

    // The dice are back at once; what awaits them goes on when the main loop runs what their return posted.
    void Release() {
        if (!worker.joinable()) return;
        released.set_value();
        worker.join();
    }

private:
    Entropy::Loan loan;
    std::promise<void> held, released;
    std::thread worker;
};

}  // namespace torvek::test
