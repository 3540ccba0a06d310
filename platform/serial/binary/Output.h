#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/serial/binary/Nrbf.h"

namespace torvek::serial::nrbf {

// The bytes of a stream being written. Unlike std::string::append, putting a number here compiles to one store.
class Output {
public:
    template <class... Fixed>
    void Put(Fixed... values) {
        static_assert((std::is_scalar_v<Fixed> && ...));
        (std::memcpy(Extend(sizeof values), &values, sizeof values), ...);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= LENGTH_CONTINUES; length >>= LENGTH_BITS)
            Put(static_cast<std::uint8_t>(length | LENGTH_CONTINUES));
        Put(static_cast<std::uint8_t>(length));
        text.copy(Extend(text.size()), text.size());
    }

    std::string Take() && {
        bytes.resize(used);
        return std::move(bytes);
    }

private:
    static constexpr std::size_t STEP = 4 << 10;
    static constexpr std::size_t SMALL_SAVE = 64 << 10;
    static constexpr std::size_t LARGE_SAVE = 2 << 20;

    // Touching fresh pages costs more than the writing does, so a large save gets its room at once and uses it by
    // steps.
    void Grow(std::size_t count) {
        if (used > SMALL_SAVE) bytes.reserve(LARGE_SAVE);
        bytes.resize(used + count + STEP);
    }

    char* Extend(std::size_t count) {
        if (bytes.size() - used < count) [[unlikely]]
            Grow(count);
        used += count;
        return bytes.data() + used - count;
    }

    std::string bytes;
    std::size_t used = 0;
};

}  // namespace torvek::serial::nrbf
