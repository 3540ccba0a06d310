#include "server/Admission.h"

#include <algorithm>
#include <charconv>

namespace torvek::standin {

std::optional<Reply> CheckFraming(const Request& head) {
    const Reply malformed = Refusal(400, "bad_request", "The request is malformed");
    const auto lengths = head.HeaderLines("Content-Length");
    const auto encodings = head.HeaderLines("Transfer-Encoding");
    if (head.isFolded) return malformed;  // a reader in front of the server may not join the lines as the parser does
    if (lengths.size() > 1 || encodings.size() > 1 || (!lengths.empty() && !encodings.empty())) return malformed;
    // The parser takes a list of equal lengths ("66, 66") as one; a reader in front of the server may not.
    if (!lengths.empty() && !std::ranges::all_of(lengths.front(), [](char c) { return c >= '0' && c <= '9'; })) {
        return malformed;
    }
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

void HeadBuffer::consume(std::size_t n) {
    const auto* const first = static_cast<const char*>(bytes->data().data());
    const std::size_t taken = std::min(n, bytes->size());
    for (std::size_t i = 0; i < taken; ++i) {
        const char c = first[i];
        if (endsALine && (c == ' ' || c == '\t')) isFolded = true;
        endsALine = c == '\n';
    }
    bytes->consume(n);
}

}  // namespace torvek::standin
