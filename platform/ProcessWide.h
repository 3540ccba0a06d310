#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace torvek {

// Finishes all background work, then destroys every process-wide object, youngest first, as if the program had just
// started. Tests and tools call it between runs.
void ResetProcess();

namespace detail {
std::recursive_mutex& ProcessWideMutex();
void OnProcessReset(std::function<void()> destroy);
}  // namespace detail

// The one T of the process, made on first use. All mutable global state lives in such objects, never in a plain static.
template <class T>
T& ProcessWide() {
    static std::atomic<T*> instance;
    // Kept out of line, so that the usual path is one load in the caller: every roll of a die comes through here.
    const auto create = []() __attribute__((noinline, cold)) {
        const std::lock_guard lock(detail::ProcessWideMutex());
        if (!instance.load(std::memory_order_relaxed)) {
            instance.store(new T, std::memory_order_release);
            detail::OnProcessReset([] {
                delete instance.load();
                instance = nullptr;
            });
        }
        return instance.load(std::memory_order_relaxed);
    };

    T* const existing = instance.load(std::memory_order_acquire);
    return existing ? *existing : *create();
}

}  // namespace torvek
