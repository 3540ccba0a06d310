#include "engine/core/persistence/SaveQueue.h"

#include <exception>
#include <memory>
#include <utility>

namespace torvek {

// The caller takes the job's failure over before it is told that the job is done, and the writer holds none of it
// after that: so the exception is never let go on the writer thread while the caller still reads it. (It would be
// safe, as libstdc++ counts an exception's holders with an atomic, but one that the thread sanitizer cannot see.)
void SaveQueue::Run(const Job& job) {
    struct Outcome {
        std::mutex mutex;
        std::condition_variable done;
        bool isDone = false;
        std::exception_ptr failure;
    };
    const auto outcome = std::make_shared<Outcome>();
    Add([outcome, &job] {
        std::exception_ptr failure;
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(outcome->mutex);
        outcome->failure = std::move(failure);
        outcome->isDone = true;
        outcome->done.notify_one();
    });
    std::unique_lock lock(outcome->mutex);
    outcome->done.wait(lock, [&] { return outcome->isDone; });
    std::exception_ptr failure = std::move(outcome->failure);
    lock.unlock();
    if (failure) std::rethrow_exception(failure);
}

Task<> SaveQueue::RunAsync(Job job) {
    const TaskSource<> source;
    Task<> task = source.GetTask();
    Add([source, job = std::move(job)] { source.CompleteWith(job); });
    return task;
}

void SaveQueue::Add(Job job) {
    const std::lock_guard lock(mutex);
    entries.push_back({.job = std::move(job)});
    hasEntry.notify_one();
}

void SaveQueue::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (hasEntry.wait(lock, stop, [this] { return !entries.empty(); })) {
        const Entry entry = std::move(entries.front());
        entries.pop_front();
        lock.unlock();
        entry.job();
        lock.lock();
    }
}

}  // namespace torvek
