/*
 * Both readings go through one template, which returns the process-wide fake time, once one is
 * set, in place of either real clock, so the two then agree.
 */
#include "platform/Clock.h"

#include <atomic>

#include "platform/ProcessWide.h"

namespace torvek::Clock {
namespace {

struct FakeTime {
    std::atomic<bool> isInUse = false;
    std::atomic<Milliseconds::rep> now = 0;
};

template <class RealClock>
Milliseconds Read() {
    if (const FakeTime& fake = ProcessWide<FakeTime>(); fake.isInUse) return Milliseconds(fake.now.load());
    return std::chrono::duration_cast<Milliseconds>(RealClock::now().time_since_epoch());
}

}  // namespace

Milliseconds Now() {
    return Read<std::chrono::system_clock>();
}

Milliseconds Steady() {
    return Read<std::chrono::steady_clock>();
}

void UseFake(Milliseconds now) {
    FakeTime& fake = ProcessWide<FakeTime>();
    // Stored before the flag, so a thread that sees the flag set does not read the initial 0.
    fake.now = now.count();
    fake.isInUse = true;
}

bool IsFake() {
    return ProcessWide<FakeTime>().isInUse;
}

void Advance(Milliseconds span) {
    ProcessWide<FakeTime>().now += span.count();
}

}  // namespace torvek::Clock
