#include "server/Admission.h"

#include <charconv>

namespace torvek::standin {

std::optional<Reply> CheckFraming(const Request& head) {
    const Reply malformed = Refusal(400, "bad_request", "The request is malformed");
    const auto lengths = head.HeaderLines("Content-Length");
    const auto encodings = head.HeaderLines("Transfer-Encoding");
    if (lengths.size() > 1 || encodings.size() > 1 || (!lengths.empty() && !encodings.empty())) return malformed;
    if (!encodings.empty() && encodings.front() != "chunked") return malformed;  // one spelling, read alike by all
    // HTTP/1.0 has no chunks: a reader of that version in front of the server would take them for what follows.
    if (!encodings.empty() && head.version < 11) return malformed;
    for (const std::string& coding : head.HeaderLines("Content-Encoding")) {
        // No client of the game compresses what it sends, and an inflated body would outgrow what was sent.
        if (!IsSameName(coding, "identity")) return Refusal(415, "unsupported_body", "Bodies are taken uncompressed");
    }
    const std::string type = head.Header("Content-Type");
    if (type.size() >= 10 && IsSameName(std::string_view(type).substr(0, 10), "multipart/")) {
        return Refusal(415, "unsupported_body", "No call takes a body in parts");
    }
    return std::nullopt;
}

std::optional<std::uint64_t> DeclaredLength(const Request& head) {
    const std::string length = head.Header("Content-Length");
    if (length.empty()) {
        return head.Header("Transfer-Encoding").empty() ? std::optional<std::uint64_t>(0) : std::nullopt;
    }
    std::uint64_t bytes = 0;
    std::from_chars(length.data(), length.data() + length.size(), bytes);
    return bytes;
}

}  // namespace torvek::standin
