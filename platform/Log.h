#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace torvek {

// The application's log: standard error, in every build.
namespace Log {

enum class Kind { Message, Warning, Error, Exception };

struct Entry {
    Kind kind;
    std::string_view text;
    bool isFromLogger;  // such a line is printed in debug builds only

    bool IsFailure() const { return kind == Kind::Error || kind == Kind::Exception; }
};

void Write(Kind kind, std::string_view text);

// Turns the printing off or on; observers are told either way.
void SetPrinting(bool shouldPrint);

// Sees every line for as long as it lives, on the thread that wrote it, one line at a time. This is how tests and
// tools notice an error that was caught and logged.
class Observer {
public:
    explicit Observer(std::function<void(const Entry&)> onEntry);
    ~Observer();
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    const std::function<void(const Entry&)> onEntry;
};

}  // namespace Log

// Also derived from by an exception that reports a state the program expects and tells the user of in its own way,
// such as no server being set: LogException writes it as a message, not as a failure.
struct ExpectedState {
    virtual ~ExpectedState() = default;
};

// The developers' log: printed in debug builds only, but observed in all.
namespace Logger {

#ifdef NDEBUG
inline constexpr bool canLog = false;
#else
inline constexpr bool canLog = true;
#endif

void Log(std::string_view message);
void LogException(const std::exception& error);
void LogException(const std::exception_ptr& error);

// For a step whose failure must not stop what follows it.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogException(error);
    }
}

}  // namespace Logger
}  // namespace torvek
