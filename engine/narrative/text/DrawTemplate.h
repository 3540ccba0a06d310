#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/util/ListExtensions.h"
#include "platform/Log.h"

namespace torvek {

// A random entry among those that fit. Without one the gap is logged and the answer is null: the caller skips its text,
// and the league goes on.
template <class Entry, class Test>
const Entry* DrawTemplate(const std::vector<Entry>& list, std::string_view what, Test fits) {
    std::vector<const Entry*> candidates;
    for (const Entry& entry : list) {
        if (fits(entry)) candidates.push_back(&entry);
    }
    if (candidates.empty()) Log::Write(Log::Kind::Error, "A text is skipped for want of any " + std::string(what));
    return ListExtensions::Sample(candidates);
}

template <class Entry>
const Entry* DrawTemplate(const std::vector<Entry>& list, std::string_view what) {
    return DrawTemplate(list, what, [](const Entry&) { return true; });
}

}  // namespace torvek
