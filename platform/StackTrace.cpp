/*
 * Walks the current call stack, at most 16 frames deep, and writes each frame as its module's file
 * name and an offset.
 */
#include "platform/StackTrace.h"

#include <array>
#include <filesystem>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

namespace torvek {

std::string CurrentStackTrace() {
    constexpr int MAX_FRAMES = 16;
    std::array<void*, MAX_FRAMES> frames{};
    const int count = backtrace(frames.data(), MAX_FRAMES);

    std::string trace;
    for (const void* frame : std::span(frames.data(), count)) {
        Dl_info module{};
        if (!dladdr(frame, &module) || !module.dli_fname) continue;
        // Counted from where the module was loaded, so the number does not depend on the address
        // it got in this run.
        const auto offset = static_cast<const char*>(frame) - static_cast<const char*>(module.dli_fbase);
        if (!trace.empty()) trace += ' ';
        trace += fmt::format("{}+{:#x}", std::filesystem::path(module.dli_fname).filename().native(), offset);
    }
    return trace;
}

}  // namespace torvek
