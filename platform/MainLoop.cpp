/*
 * Keeps one locked queue of jobs and timers that the main thread empties, next to a pool of worker
 * threads for blocking work. A due timer is not run directly: it moves behind the queued jobs and
 * is taken from there, and the queue's lock is not held while a queued job runs. Background work
 * is known here only as a count; the waiting main thread looks again when that falls to zero or
 * something is posted. Settle, RunUntil and Advance repeat the same steps: wait, then run what is
 * pending.
 */
#include "platform/MainLoop.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/ProcessWide.h"

namespace torvek::MainLoop {
namespace {

constexpr int WORKER_COUNT = 3;

void RunLogged(const Job& job) {
    try {
        job();
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
}

// Never destroyed, because the destructors of process-wide objects still post to it.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    std::multimap<Clock::Milliseconds, Job> timers;
    int busyCount = 0;
    Job wake;

    template <class Change>
    void Update(Change change) {
        const std::lock_guard lock(mutex);
        change();
        changed.notify_all();
        // Called with the mutex held, so a waker may only signal: one that calls Post or NextTimer
        // itself would lock this mutex twice.
        if (wake) wake();
    }
};

Queue& TheQueue() {
    static auto* queue = new Queue;
    return *queue;
}

class WorkerPool {
public:
    WorkerPool() {
        for (int i = 0; i < WORKER_COUNT; ++i) workers.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        hasJob.notify_one();
    }

private:
    void Work(const std::stop_token& stop) {
        while (const Job job = Take(stop)) RunLogged(job);
    }

    Job Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // False only when a stop is requested and no job is left, so the jobs already added still
        // run before the thread ends.
        if (!hasJob.wait(lock, stop, [this] { return !jobs.empty(); })) return {};
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable_any hasJob;
    std::deque<Job> jobs;
    // Declared last, so that the threads are joined before the mutex and jobs they use are
    // destroyed.
    std::vector<std::jthread> workers;
};

// Moves the due timers behind the queued jobs and tells how many jobs there are then.
std::size_t QueueDueTimers() {
    const auto now = Clock::Steady();
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    while (!queue.timers.empty() && queue.timers.begin()->first <= now) {
        queue.jobs.push_back(std::move(queue.timers.extract(queue.timers.begin()).mapped()));
    }
    return queue.jobs.size();
}

Job TakeJob() {
    Queue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    if (queue.jobs.empty()) return {};
    Job job = std::move(queue.jobs.front());
    queue.jobs.pop_front();
    return job;
}

void AwaitBackgroundWork() {
    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.changed.wait(lock, [&] { return !queue.jobs.empty() || queue.busyCount == 0; });
}

void AwaitNextTimer() {
    const auto delay = NextTimer();
    if (!delay) throw std::logic_error("Waiting for something that nothing will bring about");
    if (Clock::IsFake()) return Clock::Advance(*delay);

    Queue& queue = TheQueue();
    std::unique_lock lock(queue.mutex);
    queue.changed.wait_for(lock, *delay, [&] { return !queue.jobs.empty(); });
}

}  // namespace

void Post(Job job) {
    Queue& queue = TheQueue();
    queue.Update([&] { queue.jobs.push_back(std::move(job)); });
}

void PostAfter(Clock::Milliseconds delay, Job job) {
    const auto due = Clock::Steady() + delay;
    Queue& queue = TheQueue();
    queue.Update([&] { queue.timers.emplace(due, std::move(job)); });
}

// Busy is made before the job reaches the pool, so IsIdle cannot report true between the two.
void PostToWorker(Job job) {
    // A pair destroys its second member first, so the job and what it holds are gone before the work counts as done.
    ProcessWide<WorkerPool>().Add([work = std::pair(Busy(), std::move(job))] { work.second(); });
}

Busy::Busy() {
    const std::lock_guard lock(TheQueue().mutex);
    ++TheQueue().busyCount;
}

Busy::~Busy() {
    const std::lock_guard lock(TheQueue().mutex);
    if (--TheQueue().busyCount == 0) TheQueue().changed.notify_all();
}

void SetWaker(Job wake) {
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().wake = std::move(wake);
}

void RunPending() {
    // The count is fixed at the start: if the first of two jobs posts a third, two run now and the
    // third waits for the next call.
    for (std::size_t left = QueueDueTimers(); left > 0; --left) {
        // A job may run the loop itself, through Task::Wait for one, and leave fewer jobs than
        // were counted; TakeJob then returns an empty one.
        if (const Job job = TakeJob()) RunLogged(job);
    }
}

std::optional<Clock::Milliseconds> NextTimer() {
    const auto now = Clock::Steady();
    const std::lock_guard lock(TheQueue().mutex);
    if (TheQueue().timers.empty()) return std::nullopt;
    return std::max(TheQueue().timers.begin()->first - now, Clock::Milliseconds::zero());
}

bool IsIdle() {
    QueueDueTimers();
    const std::lock_guard lock(TheQueue().mutex);
    return TheQueue().jobs.empty() && TheQueue().busyCount == 0;
}

void Settle() {
    while (!IsIdle()) {
        AwaitBackgroundWork();
        RunPending();
    }
}

void RunUntil(const std::function<bool()>& isDone) {
    while (!isDone()) {
        IsIdle() ? AwaitNextTimer() : AwaitBackgroundWork();
        RunPending();
    }
}

void Advance(Clock::Milliseconds span) {
    Settle();
    // With a span of 100 and timers due in 30 and 50, the clock moves by 30, then 20, and by the
    // remaining 50 after the loop.
    for (auto next = NextTimer(); next && *next <= span; next = NextTimer()) {
        Clock::Advance(*next);
        span -= *next;
        Settle();
    }
    Clock::Advance(span);
}

void CancelTimers() {
    // A dropped job may hold the last copy of a TaskSource, whose destructor posts and so needs
    // this mutex.
    std::multimap<Clock::Milliseconds, Job> cancelled;  // destroyed outside the lock
    const std::lock_guard lock(TheQueue().mutex);
    cancelled.swap(TheQueue().timers);
}

}  // namespace torvek::MainLoop
