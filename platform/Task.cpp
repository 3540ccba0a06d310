/*
 * Resumes or destroys suspended coroutines through the waiter that a task's state holds. A Waiter
 * owns its coroutine until it resumes it; dropping the waiter first destroys the frame. The open
 * handler scopes of a thread form a linked list, innermost first, so they must close in the
 * reverse order of opening.
 */
#include "platform/Task.h"

#include <algorithm>
#include <utility>

#include "platform/Log.h"

namespace torvek {
namespace {

thread_local HandlerScope* innermostScope = nullptr;

}  // namespace

HandlerScope::HandlerScope(std::shared_ptr<const void> token, std::vector<const TaskOwner*> owners)
    : token(std::move(token)), owners(std::move(owners)), previous(std::exchange(innermostScope, this)) {}

HandlerScope::~HandlerScope() {
    innermostScope = previous;
}

std::shared_ptr<const void> HandlerScope::TokenFor(const TaskOwner& owner) {
    for (HandlerScope* scope = innermostScope; scope; scope = scope->previous) {
        if (scope->isTaken || std::ranges::find(scope->owners, &owner) == scope->owners.end()) continue;
        scope->isTaken = true;
        return scope->token;
    }
    return nullptr;
}

namespace detail {

Waiter::Waiter(std::coroutine_handle<> coroutine, std::optional<std::weak_ptr<const void>> owner)
    : coroutine(coroutine), owner(std::move(owner)) {}

Waiter::Waiter(Waiter&& other) noexcept
    : coroutine(std::exchange(other.coroutine, nullptr)), owner(std::move(other.owner)) {}

Waiter& Waiter::operator=(Waiter&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    std::swap(owner, other.owner);
    return *this;
}

Waiter::~Waiter() {
    if (coroutine) coroutine.destroy();
}

void Waiter::Resume() {
    const bool isOwnerGone = owner && owner->expired();
    // The handle is cleared before resuming, because the coroutine may free its own frame before
    // resume returns. If the owner is gone, the handle stays and the destructor destroys the
    // frame.
    if (coroutine && !isOwnerGone) std::exchange(coroutine, nullptr).resume();
}

TaskStateBase::~TaskStateBase() {
    if (error && !wasObserved) Logger::LogException(error);
}

void TaskStateBase::Finish() {
    isDone = true;
    Waiter(std::move(waiter)).Resume();
}

void TaskStateBase::Abandon() {
    isAbandoned = true;
    const Waiter dropped(std::move(waiter));
}

void TaskStateBase::ThrowIfFailed() {
    wasObserved = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace detail

Task<> Delay(Clock::Milliseconds span) {
    const TaskSource<> source;
    Task<> task = source.GetTask();
    // The timer holds the last copy of the source, so CancelTimers destroys whatever awaits this
    // task without resuming it.
    MainLoop::PostAfter(span, [source] { source.Complete(); });
    return task;
}

}  // namespace torvek
