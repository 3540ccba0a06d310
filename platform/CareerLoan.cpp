#include "platform/CareerLoan.h"

#include <deque>

#include "platform/ProcessWide.h"

namespace torvek::detail {
namespace {

using Waiters = std::deque<Waiter>;

}  // namespace

void AwaitCareer(Waiter waiter) {
    ProcessWide<Waiters>().push_back(std::move(waiter));
}

// Each waiter runs up to its next wait, and may lend the career again: the others then wait for that loan too.
void WakeCareerWaiters() {
    Waiters& waiters = ProcessWide<Waiters>();
    while (!waiters.empty() && !Entropy::AreLent()) {
        Waiter next = std::move(waiters.front());
        waiters.pop_front();
        next.Resume();
    }
}

}  // namespace torvek::detail
