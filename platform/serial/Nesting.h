#pragma once

#include <algorithm>
#include <utility>

#include "platform/serial/Serial.h"

namespace torvek::serial {

// Keeps a recursive walk within the stack. An object that refers back to itself runs into the same limit.
class Nesting {
public:
    static constexpr int MAX_DEPTH = 200;

    // Runs `walk` one level down, and tells how many levels it took in all.
    template <class Walk>
    int Descend(const Walk& walk) {
        Reach(1);
        const int deepestBefore = std::exchange(deepest, ++depth);
        walk();
        const int height = deepest - --depth;
        deepest = std::max(deepest, deepestBefore);
        return height;
    }

    // Counts the levels of a shared object that is met again. They are not walked twice, but a chain that grew
    // unchecked this way would overflow the stack when it is destroyed.
    void Reach(int height) {
        if (depth + height > MAX_DEPTH) throw FormatError("The objects nest too deeply, or one refers back to itself");
        deepest = std::max(deepest, depth + height);
    }

private:
    int depth = 0;
    int deepest = 0;
};

}  // namespace torvek::serial
