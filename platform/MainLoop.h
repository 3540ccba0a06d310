#pragma once

#include <functional>
#include <optional>

#include "platform/Clock.h"

// The main thread's queue of jobs and timers, and the worker pool that feeds it. The window's event loop drives it
// through SetWaker, RunPending and NextTimer; tools and tests drive it themselves.
// A job that throws is logged and does not stop the others.
namespace torvek::MainLoop {

using Job = std::function<void()>;

// These three may be called from any thread.
void Post(Job job);
void PostAfter(Clock::Milliseconds delay, Job job);
void PostToWorker(Job job);

// Counts as unfinished background work for as long as it lives, so that Settle waits for it.
class Busy {
public:
    Busy();
    Busy(const Busy&) : Busy() {}
    Busy& operator=(const Busy&) = delete;
    ~Busy();
};

// `wake` is called, on any thread, whenever RunPending or NextTimer may have something new.
void SetWaker(Job wake);

// Runs the jobs that are queued now and the timers that are due.
void RunPending();

// The time until the earliest timer.
std::optional<Clock::Milliseconds> NextTimer();

// True when no job is queued or due and no background work is going on. Later timers do not count.
bool IsIdle();

// Runs jobs, waiting for background work, until IsIdle.
void Settle();

// Runs jobs and waits for timers (or moves the fake clock to them) until `isDone`. Throws when nothing is left that
// could make it true.
void RunUntil(const std::function<bool()>& isDone);

// Moves the fake clock, stopping at each timer on the way and settling after it.
void Advance(Clock::Milliseconds span);

void CancelTimers();

}  // namespace torvek::MainLoop
