/*
 * Cuts numbers, counts and texts off the front of a byte view, with every read going through the
 * one bounds check in Take.
 */
#pragma once

#include <cstring>
#include <string_view>

#include "platform/serial/Serial.h"
#include "platform/serial/binary/Nrbf.h"

namespace torvek::serial::nrbf {

// The bytes of a stream being read. Nothing can be taken from beyond their end.
class Input {
public:
    explicit Input(std::string_view bytes) : rest(bytes) {}

    std::size_t BytesLeft() const { return rest.size(); }

    std::string_view Take(std::size_t count) {
        if (count > rest.size()) throw FormatError("The save ends too early");
        const std::string_view taken(rest.data(), count);
        rest.remove_prefix(count);
        return taken;
    }

    template <class Fixed>
    Fixed Take() {
        Fixed value;
        // A number can start at any offset, so it is copied out, not read through a cast pointer
        // that might be misaligned.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::uint32_t TakeCount() {
        const auto count = Take<std::int32_t>();
        if (count < 0) throw FormatError("The save holds a negative length");
        return count;
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        // The shifts are 0, 7, 14, 21 and 28, so a length has five bytes at most. 0xAC 0x02 gives
        // 44 + (2 << 7) = 300.
        for (int shift = 0; shift < 32; shift += LENGTH_BITS) {
            const std::uint64_t byte = Take<std::uint8_t>();
            length |= (byte % LENGTH_CONTINUES) << shift;
            if (byte < LENGTH_CONTINUES) return Take(length);
        }
        throw FormatError("The save holds a text of an impossible length");
    }

private:
    std::string_view rest;
};

}  // namespace torvek::serial::nrbf
