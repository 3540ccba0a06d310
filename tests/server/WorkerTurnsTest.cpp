#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/thread_pool.hpp>
#include <gtest/gtest.h>

#include "server/WorkerTurns.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

// One worker, held while the calls come: three of one address, two of another, one of a third, and two of a fourth
// whose first throws. Once it is free the lines take turns, each address's own calls in the order that they came.
TEST(WorkerTurnsTest, TheAddressesTakeTurnsOnTheWorkers) {
    boost::asio::thread_pool worker(1);
    standin::WorkerTurns turns(worker);
    std::mutex lock;
    std::condition_variable changed;
    bool isHeld = true, isHolding = false;
    std::vector<std::string> ran;
    turns.Post("held", [&] {
        std::unique_lock hold(lock);
        isHolding = true;
        changed.notify_all();
        changed.wait(hold, [&] { return !isHeld; });
    });
    {
        std::unique_lock hold(lock);
        changed.wait(hold, [&] { return isHolding; });
    }
    for (const char* call : {"a1", "a2", "a3", "b1", "c1", "b2"}) {
        turns.Post(std::string(1, call[0]), [&, call] {
            const std::lock_guard hold(lock);
            ran.emplace_back(call);
        });
    }
    turns.Post("d", [] { throw std::runtime_error("a fault"); });
    turns.Post("d", [&] {
        const std::lock_guard hold(lock);
        ran.emplace_back("d2");
    });
    {
        const std::lock_guard hold(lock);
        isHeld = false;
        changed.notify_all();
    }
    worker.join();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "d2", "a3"}));
    EXPECT_EQ(TakeLoggedErrors(), std::vector<std::string>{"A call of the server failed on a worker: a fault"})
        << "a call that throws is logged, and the worker goes on";
}

}  // namespace
}  // namespace torvek::test
