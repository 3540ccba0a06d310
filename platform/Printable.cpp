#include "platform/Printable.h"

#include <fmt/core.h>

namespace torvek {

std::string Printable(std::string_view bytes) {
    constexpr unsigned char FIRST_PRINTABLE = 0x20;
    constexpr unsigned char LAST_PRINTABLE = 0x7e;
    std::string text;
    text.reserve(bytes.size());
    for (const char character : bytes) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= FIRST_PRINTABLE && byte <= LAST_PRINTABLE) {
            text += character;
        } else {
            text += fmt::format("\\x{:02x}", byte);
        }
    }
    return text;
}

}  // namespace torvek
