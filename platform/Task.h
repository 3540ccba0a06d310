#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/MainLoop.h"

// A task runs at once up to its first wait, and always resumes on the main thread. Dropping a task lets it run on; a
// failure that nobody awaited is logged.
//
// GCC 12 mishandles temporaries and lambda captures across `co_await`. So a coroutine is a function, never a capturing
// lambda; it takes its parameters by value; and it names a task before awaiting it unless the call has only trivial
// arguments:
//     auto leaders = RunOnWorker([season] { return FindLeaders(*season); });
//     Show(co_await leaders);
namespace torvek {

// A member coroutine of a class derived from this does not resume once its object is gone or has called CancelTasks.
class TaskOwner {
public:
    std::weak_ptr<const void> Lifetime() const { return alive; }

protected:
    TaskOwner() = default;
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;
    ~TaskOwner() = default;

    // Affects the tasks begun so far, not later ones.
    void CancelTasks() { alive = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> alive = std::make_shared<char>();
};

template <class T = void>
class Task;

// While one lives, the first `void` member coroutine of one of its owners that begins holds a copy of its token until
// it ends, so that whoever made the token can tell whether the handler that a call started is still at work. Handlers
// that this one starts in turn, such as a countdown that runs for as long as its screen, are left out.
class HandlerScope {
public:
    HandlerScope(std::shared_ptr<const void> token, std::vector<const TaskOwner*> owners);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

    // Null unless a scope of that owner is open and no coroutine has its token yet.
    static std::shared_ptr<const void> TokenFor(const TaskOwner& owner);

private:
    std::shared_ptr<const void> token;
    std::vector<const TaskOwner*> owners;
    HandlerScope* previous;
    bool isTaken = false;
};

namespace detail {

// A suspended coroutine. One that is dropped without being resumed is destroyed, and its own waiter with it.
class Waiter {
public:
    Waiter() = default;
    Waiter(std::coroutine_handle<> coroutine, std::optional<std::weak_ptr<const void>> owner);
    Waiter(Waiter&& other) noexcept;
    Waiter& operator=(Waiter&& other) noexcept;
    ~Waiter();

    void Resume();

private:
    std::coroutine_handle<> coroutine;
    std::optional<std::weak_ptr<const void>> owner;
};

struct TaskStateBase {
    ~TaskStateBase();
    void Finish();
    void Abandon();
    void ThrowIfFailed();

    bool isDone = false;
    bool isAbandoned = false;
    bool wasObserved = false;
    std::exception_ptr error;
    Waiter waiter;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState : TaskStateBase {
    std::optional<Stored<T>> result;
};

template <class T>
struct PromiseResult {
    void return_value(T value) { state->result.emplace(std::move(value)); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

// Frees the frame before the waiter goes on, so that the waiter sees the coroutine's locals destroyed.
struct Finisher : std::suspend_always {
    template <class AnyPromise>
    void await_suspend(std::coroutine_handle<AnyPromise> coroutine) noexcept {
        const auto state = std::move(coroutine.promise().state);
        coroutine.destroy();
        state->Finish();
    }
};

template <class T>
struct Promise : PromiseResult<T> {
    Promise() = default;
    template <class Self, class... Arguments>
    explicit Promise(Self& self, Arguments&...) {
        if constexpr (std::is_base_of_v<TaskOwner, std::remove_cvref_t<Self>>) owner = self.Lifetime();
    }
    ~Promise() {
        if (this->state) this->state->Abandon();
    }

    Task<T> get_return_object() { return Task<T>(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finisher final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->error = std::current_exception(); }

    std::optional<std::weak_ptr<const void>> owner;
};

// The promise of a coroutine that nobody can await.
struct HandlerPromise : Promise<void> {
    template <class Self, class... Arguments>
    explicit HandlerPromise(Self& self, Arguments&... arguments)
        : Promise(self, arguments...), scope(HandlerScope::TokenFor(self)) {}
    void get_return_object() {}

    std::shared_ptr<const void> scope;
};

template <class T>
struct Awaiter {
    bool await_ready() const { return state->isDone; }

    template <class AnyPromise>
    void await_suspend(std::coroutine_handle<AnyPromise> coroutine) {
        Waiter waiter(coroutine, coroutine.promise().owner);
        if (!state->isAbandoned) state->waiter = std::move(waiter);
    }

    T await_resume() {
        state->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return std::move(*state->result);
    }

    TaskState<T>* state;
};

}  // namespace detail

// The result of work that may still be going on. It has at most one waiter.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state->isDone; }
    detail::Awaiter<T> operator co_await() const { return {state.get()}; }

    // For tools and tests, which have no event loop: runs the main loop until the task is done.
    T Wait() const {
        MainLoop::RunUntil([this] { return IsDone(); });
        return operator co_await().await_resume();
    }

private:
    std::shared_ptr<detail::TaskState<T>> state;
};

// Makes a task out of a callback. Copies stand for the same task, and may complete it from any thread, once; its waiter
// then goes on from the main loop. If every copy is dropped first, the waiter is destroyed without resuming.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->state); }

    void Complete(detail::Stored<T> result = {}) const {
        shared->state->result.emplace(std::move(result));
        Finish();
    }

    void Fail(std::exception_ptr error) const {
        shared->state->error = std::move(error);
        Finish();
    }

    // Completes with what `work` returns, or fails with what it throws.
    template <class Work>
    void CompleteWith(Work&& work) const {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
            } else {
                shared->state->result.emplace(work());
            }
        } catch (...) {
            shared->state->error = std::current_exception();
        }
        Finish();
    }

private:
    struct Shared {
        ~Shared() {
            if (state) MainLoop::Post([state = std::move(state)] { state->Abandon(); });
        }
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    };

    void Finish() const {
        MainLoop::Post([state = std::move(shared->state)] { state->Finish(); });
    }

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

// Runs blocking `work` on the worker pool.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnWorker(Work work) {
    const TaskSource<T> source;
    Task<T> task = source.GetTask();
    MainLoop::PostToWorker([source, work = std::move(work)]() mutable { source.CompleteWith(work); });
    return task;
}

Task<> Delay(Clock::Milliseconds span);

}  // namespace torvek

// A `void` member function of a TaskOwner may be a coroutine too: a handler that goes on by itself after a wait.
template <std::derived_from<torvek::TaskOwner> Owner, class... Arguments>
struct std::coroutine_traits<void, Owner&, Arguments...> {
    using promise_type = torvek::detail::HandlerPromise;
};
