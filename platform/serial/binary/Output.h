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
    char* Extend(std::size_t count) {
        if (bytes.size() - used < count) [[unlikely]]
            bytes.resize(2 * (used + count));
        used += count;
        return bytes.data() + used - count;
    }

    std::string bytes;
    std::size_t used = 0;
};

}  // namespace torvek::serial::nrbf
