#pragma once

#include "platform/Entropy.h"
#include "platform/ProcessWide.h"

namespace torvek::bench {

// Declare it first in a benchmark: every run then measures the same work, and leaves nothing behind for the next.
class FreshProcess {
public:
    FreshProcess() { Entropy::Seed(1); }
    ~FreshProcess() { ResetProcess(); }
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;
};

}  // namespace torvek::bench
