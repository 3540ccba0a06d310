/*
 * Turns values into the text that the online protocols send, and back. EncodeForm builds on
 * EncodeComponent, which DecodeComponent reverses, and ScoreOfReciprocal undoes Reciprocal. Bad
 * input is reported in two ways: DecodeComponent throws, whereas ScoreOfReciprocal returns -1.
 */
#include "online/wire/WireText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace torvek::wire {
namespace {

// A digit's index is its value, which both directions use; HexValue raises lower-case letters
// first because only capitals are listed.
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
constexpr std::string_view NO_POINTS = "Infinity";
constexpr int SIGNIFICANT_DIGITS = 15;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    const auto found = HEX_DIGITS.find(static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c));
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string EncodeComponent(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and a byte above 127 would then give a negative index. The
        // byte 0xC3 becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX_DIGITS[byte >> 4];
            encoded += HEX_DIGITS[byte & 0xF];
        }
    }
    return encoded;
}

std::string DecodeComponent(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // The length is checked before either digit is read: "%4" fails because 2 < 2 is false,
        // while "%41" gives 4 * 16 + 1 = 65, an "A".
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) throw std::invalid_argument("A percent sign stands without its two digits");
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

std::string EncodeForm(const Form& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // The body is non-empty after the first pair even if name and value are both empty, since
        // "=" is added regardless. Pairs keep their order, and repeated names stay.
        if (!body.empty()) body += '&';
        body += EncodeComponent(name);
        body += '=';
        body += EncodeComponent(value);
    }
    return body;
}

std::string Reciprocal(int score) {
    // Handled apart because to_chars would write an infinite value as "inf".
    if (score == 0) return std::string(NO_POINTS);
    std::array<char, 32> digits{};
    const double reciprocal = 1.0 / score;
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), reciprocal,
                                            std::chars_format::general, SIGNIFICANT_DIGITS);
    if (error != std::errc()) throw std::logic_error("A reciprocal does not fit its buffer");
    return std::string(digits.data(), end);
}

int ScoreOfReciprocal(std::string_view text) {
    if (text == NO_POINTS) return 0;
    double reciprocal = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), reciprocal);
    // The whole text must be used up, so "0.25x" is refused; from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(reciprocal) || reciprocal <= 0) {
        return -1;
    }
    // Rounding makes up for the digits cut off: 3 travels as 0.333333333333333, whose reciprocal
    // is slightly above 3.
    const double score = std::round(1.0 / reciprocal);
    constexpr double MOST_POINTS = 1'000'000;
    // The range is tested while the value is still a double, because a tiny reciprocal gives a
    // number too large for an int. A text of "5" gives 0.2, rounds to 0 and is refused.
    return score >= 1 && score <= MOST_POINTS ? static_cast<int>(score) : -1;
}

std::string WithClosingSlash(std::string address) {
    // An empty address stays empty rather than turning into "/", which would look like a
    // configured one.
    if (!address.empty() && !address.ends_with('/')) address += '/';
    return address;
}

// The result points into the caller's text and must not outlive it. Without a "?", find returns
// npos and substr keeps everything.
std::string_view WithoutQuery(std::string_view address) {
    return address.substr(0, address.find('?'));
}

}  // namespace torvek::wire
