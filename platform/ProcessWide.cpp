#include "platform/ProcessWide.h"

#include <utility>
#include <vector>

#include "platform/MainLoop.h"

namespace torvek {
namespace {

std::vector<std::function<void()>>& Destructors() {
    static auto* destructors = new std::vector<std::function<void()>>;  // outlives every static that may use it
    return *destructors;
}

std::function<void()> TakeYoungest() {
    const std::lock_guard lock(detail::ProcessWideMutex());
    if (Destructors().empty()) return {};
    auto youngest = std::move(Destructors().back());
    Destructors().pop_back();
    return youngest;
}

}  // namespace

std::recursive_mutex& detail::ProcessWideMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::OnProcessReset(std::function<void()> destroy) {
    Destructors().push_back(std::move(destroy));
}

void ResetProcess() {
    MainLoop::Settle();
    MainLoop::CancelTimers();
    MainLoop::Settle();  // frees the tasks that were waiting for those timers
    while (const auto destroy = TakeYoungest()) destroy();
}

}  // namespace torvek
