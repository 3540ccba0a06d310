#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace torvek {

// Calls `work(i)` for each i below `count`, on at most `mostThreads` threads at once, the caller's among them, and
// returns once every call has returned. Each call is made even when another throws; the first failure in the order of
// i is then thrown. For work that waits, on the disk mostly, and can wait side by side.
template <class Work>
void SideBySide(std::size_t count, std::size_t mostThreads, const Work& work) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto workInTurn = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        while (helpers.size() + 1 < std::min(count, mostThreads)) helpers.emplace_back(workInTurn);
        workInTurn();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace torvek
