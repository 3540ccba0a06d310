#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Printable.h"

namespace torvek {
namespace {

// Not reset with the process-wide objects: an observer has to see what goes wrong during a reset too.
struct Sink {
    std::recursive_mutex mutex;
    std::vector<const Log::Observer*> observers;
    bool shouldPrint = true;
};

Sink& TheSink() {
    static auto* sink = new Sink;
    return *sink;
}

void Publish(const Log::Entry& entry) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.shouldPrint && (Logger::canLog || !entry.isFromLogger)) {
        // A line may quote what came from outside: no control character of it reaches the terminal that shows the
        // log. The lines themselves keep their line breaks and tabs.
        const std::string printed = Printable(entry.text, Kept::Lines);
        std::fprintf(stderr, "%.*s\n", static_cast<int>(printed.size()), printed.data());
    }
    for (const Log::Observer* observer : sink.observers) observer->onEntry(entry);
}

}  // namespace

void Log::Write(Kind kind, std::string_view text) {
    Publish({kind, text, false});
}

void Log::SetPrinting(bool shouldPrint) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().shouldPrint = shouldPrint;
}

Log::Observer::Observer(std::function<void(const Entry&)> onEntry) : onEntry(std::move(onEntry)) {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().observers.push_back(this);
}

Log::Observer::~Observer() {
    const std::lock_guard lock(TheSink().mutex);
    std::erase(TheSink().observers, this);
}

void Logger::Log(std::string_view message) {
    Publish({Log::Kind::Message, message, true});
}

void Logger::LogException(const std::exception& error) {
    const bool isExpected = dynamic_cast<const ExpectedState*>(&error) != nullptr;
    Publish({isExpected ? Log::Kind::Message : Log::Kind::Exception, error.what(), true});
}

void Logger::LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        LogException(known);
    } catch (...) {
        Publish({Log::Kind::Exception, "Unknown exception", true});
    }
}

}  // namespace torvek

#if defined(__SANITIZE_THREAD__)
// Here because every program of ours logs, so every one of them links it.
//
// The libraries below are built without the thread sanitizer: it sees none of their own loads and stores, nor the
// atomics that order them, only what they ask of the C library (memory, copies, locks). So it reports races between two
// such requests of one library that the library orders itself, thousands of them a screen test: the first values made
// on first use in the HTTP library, the buffers that Qt's threads hand each other, GLib's and brotli's tables. Those
// requests are left out of the reports, and every access made by our own code is still watched, whoever races it.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libQt6Core.so\n"
           "called_from_lib:libQt6Gui.so\n"
           "called_from_lib:libQt6Qml.so\n"
           "called_from_lib:libQt6QmlModels.so\n"
           "called_from_lib:libQt6Quick.so\n"
           "called_from_lib:libQt6Network.so\n"
           "called_from_lib:libQt6OpenGL.so\n"
           "called_from_lib:libQt6Svg.so\n"
           "called_from_lib:libQt6DBus.so\n"
           "called_from_lib:libglib-2.0.so\n"
           "called_from_lib:libbrotlicommon.so\n"
           "called_from_lib:libbrotlidec.so\n"
           "called_from_lib:libfontconfig.so\n"
           "called_from_lib:libfreetype.so\n"
           "called_from_lib:libharfbuzz.so\n";
}
#endif
