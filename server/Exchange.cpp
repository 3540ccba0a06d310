/*
 * Helpers for reading a request's headers and form text, and for building a refusal. FormFields
 * splits the text first and then passes each name and value through Decoded, which relies on
 * HexDigit for its escapes.
 */
#include "server/Exchange.h"

#include <algorithm>
#include <cctype>

namespace torvek::standin {
namespace {

// Gives -1 for anything but a hex digit, which Decoded takes as a sign that the '%' is plain text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The first match wins. A missing header and an empty one both give an empty string; HeaderLines
// tells them apart.
std::string Request::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (IsSameName(key, name)) return value;
    }
    return {};
}

std::vector<std::string> Request::HeaderLines(std::string_view name) const {
    std::vector<std::string> lines;
    for (const auto& [key, value] : headers) {
        if (IsSameName(key, name)) lines.push_back(value);
    }
    return lines;
}

Reply Refusal(int status, std::string_view error, std::string_view message) {
    Reply reply;
    reply.status = status;
    reply.body =
        std::string(R"({"error":")") + std::string(error) + R"(","message":")" + std::string(message) + R"("})";
    reply.mustClose = true;
    return reply;
}

bool IsSameName(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Decoded(std::string_view text, bool isForm) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escape needs two characters after the '%': "%2F" gives 2 * 16 + 15 = 47, a slash. A
        // cut or malformed one, such as "%2" or "%zz", is kept as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                decoded += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        decoded += isForm && c == '+' ? ' ' : c;
    }
    return decoded;
}

Fields FormFields(std::string_view text) {
    Fields fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        // Steps past the '&'. After the last pair this exceeds the size, which ends the loop.
        start = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            fields.emplace(Decoded(pair, true), "");
        } else {
            // Decoding after the split keeps an escaped "%26" or "%3D" inside its name or value.
            // Only the first '=' divides, so "a=b=c" gives "a" the value "b=c".
            fields.emplace(Decoded(pair.substr(0, equals), true), Decoded(pair.substr(equals + 1), true));
        }
    }
    return fields;
}

}  // namespace torvek::standin
