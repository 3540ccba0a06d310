#include "engine/core/persistence/SaveQueue.h"

#include <future>
#include <memory>
#include <utility>

namespace torvek {

void SaveQueue::Run(const Job& job) {
    const auto work = std::make_shared<std::packaged_task<void()>>(std::cref(job));
    std::future<void> outcome = work->get_future();
    Add([work] { (*work)(); });
    outcome.get();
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
