#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace torvek {

// Remembers the latest exceptions and warnings of the log for the bug report, from the first call of Instance on.
class ExceptionHandler {
public:
    static ExceptionHandler& Instance();

    // Oldest first.
    std::vector<std::string> ListLastExceptions() const;

private:
    void Remember(const Log::Entry& entry);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
    Log::Observer observer{[this](const Log::Entry& entry) { Remember(entry); }};
};

}  // namespace torvek
