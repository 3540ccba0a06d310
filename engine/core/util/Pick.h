#pragma once

#include <algorithm>
#include <iterator>

#include "engine/core/util/RandomExtension.h"

// One of the items that pass a test, found where it lies: for game loops, which cannot afford a filtered copy.
// The result points into the list, and is null when no item passes.
namespace torvek::Pick {

template <class List, class Test>
auto First(const List& list, Test test) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

// Each is as likely as any other. Nothing is drawn when there is none.
template <class List, class Test>
auto Any(const List& list, Test test) {
    const int count = static_cast<int>(std::count_if(std::begin(list), std::end(list), test));
    int toSkip = count == 0 ? 0 : RandomExtension::NextInt(count - 1);
    return First(list, [&](const auto& item) { return test(item) && toSkip-- == 0; });
}

}  // namespace torvek::Pick
