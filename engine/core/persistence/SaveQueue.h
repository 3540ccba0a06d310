#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Task.h"

namespace torvek {

// Does the save store's disk work one job at a time, in the order asked. It has a thread of its own because the pool's
// workers wait for it. Destroying it finishes the jobs that are left.
class SaveQueue {
public:
    using Job = std::function<void()>;

    // Returns when the job is done, and throws what it threw.
    void Run(const Job& job);

    Task<> RunAsync(Job job);

private:
    struct Entry {
        MainLoop::Busy busy;
        Job job;
    };

    void Add(Job job);
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any hasEntry;
    std::deque<Entry> entries;
    std::jthread writer{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace torvek
