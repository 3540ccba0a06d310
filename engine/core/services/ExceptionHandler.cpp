/*
 * Keeps the text and stack trace of the latest wanted log entries: the log observer feeds
 * Remember, ListLastExceptions copies the lines out, and one mutex guards both.
 */
#include "engine/core/services/ExceptionHandler.h"

#include "platform/ProcessWide.h"
#include "platform/StackTrace.h"

namespace torvek {

ExceptionHandler& ExceptionHandler::Instance() {
    return ProcessWide<ExceptionHandler>();
}

std::vector<std::string> ExceptionHandler::ListLastExceptions() const {
    const std::lock_guard lock(mutex);
    return lines;
}

void ExceptionHandler::Remember(const Log::Entry& entry) {
    constexpr std::size_t MAX_LINES = 10;

    // Plain errors and the developers' log are left out on purpose.
    const bool isWanted = entry.kind == Log::Kind::Exception || entry.kind == Log::Kind::Warning;
    if (!isWanted || entry.isFromLogger) return;

    const std::lock_guard lock(mutex);
    lines.push_back(std::string(entry.text) + " - " + CurrentStackTrace());
    // The eleventh line pushes out the first, so the oldest stays in front.
    if (lines.size() > MAX_LINES) lines.erase(lines.begin());
}

}  // namespace torvek
