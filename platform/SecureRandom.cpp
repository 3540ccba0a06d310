/*
 * Draws sixteen bytes from the operating system and prints them as a UUID, or throws when the call
 * fails.
 */
#include "platform/SecureRandom.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace torvek::SecureRandom {

std::string GenerateId() {
    std::array<std::uint16_t, 8> words;
    if (getentropy(words.data(), sizeof words) != 0) {
        throw std::system_error(errno, std::generic_category(), "No random bytes");
    }
    // These two lines fix the six bits of a version 4 UUID: 0xabcd becomes 4bcd, and 0x1234
    // becomes 9234.
    const int version = 0x4000 | (words[3] & 0x0fff);
    const int variant = 0x8000 | (words[4] & 0x3fff);
    return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2], version,
                       variant, words[5], words[6], words[7]);
}

}  // namespace torvek::SecureRandom
