#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvek {

// One hash of everything that a seeded career produced, its season lines and its texts, so that a change meant to
// alter no result shows at a glance whether it did. FNV-1a, 64 bits: the same bytes give the same value anywhere.
class Signature {
public:
    void Add(std::string_view bytes) {
        for (const char letter : bytes) {
            hash ^= static_cast<unsigned char>(letter);
            hash *= PRIME;
        }
    }

    // Sixteen hexadecimal digits.
    std::string Hex() const;

private:
    static constexpr std::uint64_t OFFSET_BASIS = 0xcbf29ce484222325;
    static constexpr std::uint64_t PRIME = 0x100000001b3;

    std::uint64_t hash = OFFSET_BASIS;
};

}  // namespace torvek
