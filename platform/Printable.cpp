/*
 * Escapes control bytes in one pass, looking one byte ahead to recognise a C1 character, which
 * takes two bytes in UTF-8. Outside Kept::Ascii, other bytes from 0x80 up are copied as they are,
 * so longer UTF-8 sequences pass whole.
 */
#include "platform/Printable.h"

namespace torvek {

std::string Printable(std::string_view bytes, Kept kept) {
    constexpr unsigned char FIRST_PRINTABLE = 0x20;
    constexpr unsigned char DELETE = 0x7f;
    constexpr unsigned char C1_LEAD = 0xc2;  // U+0080 .. U+009F are 0xC2 0x80 .. 0xC2 0x9F
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const auto next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        const bool isLineBreakOrTab = byte == '\n' || byte == '\t';
        const bool isC1 = byte == C1_LEAD && next >= 0x80 && next <= 0x9f;
        const bool isControl = (byte < FIRST_PRINTABLE && !(kept == Kept::Lines && isLineBreakOrTab)) ||
                               byte == DELETE || (kept != Kept::Ascii && isC1);
        if (!isControl && (kept != Kept::Ascii || byte < 0x80)) {
            text += bytes[i];
            continue;
        }
        // A C1 character becomes one escape: 0xC2 0x9B skips its lead byte and gives \x9B. Under
        // Kept::Ascii it gives \xC2\x9B.
        const unsigned code = kept != Kept::Ascii && isC1 ? bytes[++i] & 0xff : byte;
        constexpr char HEX[] = "0123456789ABCDEF";
        text += {'\\', 'x', HEX[code >> 4], HEX[code & 0xf]};
    }
    return text;
}

}  // namespace torvek
