#pragma once

#include <chrono>

// The only source of time. Once faked it stands still until it is advanced.
namespace torvek::Clock {

using Milliseconds = std::chrono::milliseconds;

// The time of day, since 1970-01-01 UTC.
Milliseconds Now();

// A time that never goes back, for delays.
Milliseconds Steady();

void UseFake(Milliseconds now);
bool IsFake();

// Moves the fake clock and nothing else; MainLoop::Advance also runs the timers on the way.
void Advance(Milliseconds span);

}  // namespace torvek::Clock
