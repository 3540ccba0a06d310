#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include <boost/asio/thread_pool.hpp>

// The workers' time, shared out by address: each call waits in the line of the address that it comes from, and the
// lines take turns, one call each, so that an address that keeps many calls waiting delays another's by one call of
// its own, not by all of them.
namespace torvek::standin {

class WorkerTurns {
public:
    explicit WorkerTurns(boost::asio::thread_pool& workers) : workers(workers) {}

    // Runs the call on a worker, in that address's turn. The call must not throw.
    void Post(const std::string& address, std::function<void()> call);

private:
    void RunNext() noexcept;

    boost::asio::thread_pool& workers;
    std::mutex lock;  // of all below
    std::unordered_map<std::string, std::deque<std::function<void()>>> lines;
    std::deque<std::string> turns;  // the addresses with calls waiting, in the order of their next turn
};

}  // namespace torvek::standin
