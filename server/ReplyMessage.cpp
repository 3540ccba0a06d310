/*
 * Turns a Reply into an HTTP/1.1 message: status first, then the headers that depend on the
 * Framing, and the body last. WireText sends its reply through the same function and prints the
 * result, so both ways out share one set of headers.
 */
#include "server/ReplyMessage.h"

#include <sstream>
#include <utility>

#include <boost/beast/http/status.hpp>
#include <boost/beast/http/write.hpp>

namespace torvek::standin {
namespace {

namespace http = boost::beast::http;

// A status that the library has no words for is still a refusal: its line names it so, never as another status.
std::string Reason(int status) {
    const auto reason = http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)));
    return reason == "<unknown-status>" ? "Refused" : std::string(reason);
}

}  // namespace

ReplyMessage MessageOf(Reply reply, const Framing& framing) {
    ReplyMessage message;
    message.version(11);
    // The numeric overload keeps a code that the library has no name for, where the enum would
    // lose it.
    message.result(static_cast<unsigned>(reply.status));
    message.reason(Reason(reply.status));
    message.set(http::field::content_type, reply.contentType);
    // Read before the body is moved out below, and set for a HEAD request too, whose reply states
    // the length it leaves out.
    message.content_length(reply.body.size());
    if (framing.keepAlive) {
        message.set(http::field::connection, "keep-alive");
        message.set(http::field::keep_alive, "timeout=" + std::to_string(framing.idle.count()) +
                                                 ", max=" + std::to_string(framing.requestsLeft));
    } else {
        message.set(http::field::connection, "close");
    }
    if (reply.retryAfter > 0) message.set(http::field::retry_after, std::to_string(reply.retryAfter));
    if (!framing.isHead) message.body() = std::move(reply.body);
    return message;
}

std::string WireText(Reply reply) {
    std::ostringstream text;
    // A default Framing has keepAlive false, so the text says "Connection: close".
    text << MessageOf(std::move(reply), Framing{});
    return std::move(text).str();
}

}  // namespace torvek::standin
