#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Entropy.h"
#include "platform/Task.h"

// The career belongs to the main thread, which lends it with its dice to one worker at a time and awaits the result.
// Work that changes the career after a wait of its own, such as a reply from the network, may land on the main thread
// while a worker has it: such work first awaits `CareerAtHome`.
namespace torvek {

// Runs blocking `work` on a worker that holds the career's dice. They are lent before this returns, so a draw on the
// main thread throws until the work is done.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunWithCareer(Work work) {
    return RunOnWorker([loan = std::make_shared<Entropy::Loan>(), work = std::move(work)]() mutable {
        const Entropy::Borrow dice(*loan);
        return work();
    });
}

namespace detail {

void AwaitCareer(Waiter waiter);

// On the main thread: goes on with the waiters, in the order they came, while no worker holds the career.
void WakeCareerWaiters();

struct CareerAwaiter {
    bool await_ready() const { return !Entropy::AreLent(); }

    template <class AnyPromise>
    void await_suspend(std::coroutine_handle<AnyPromise> coroutine) {
        AwaitCareer(Waiter(coroutine, coroutine.promise().owner));
    }

    void await_resume() const {}
};

}  // namespace detail

// Awaited on the main thread: goes on at once when no worker holds the career, or else as soon as it is back, before
// whatever awaited the worker's result. A waiter whose screen is gone by then does not go on.
inline detail::CareerAwaiter CareerAtHome() {
    return {};
}

}  // namespace torvek
