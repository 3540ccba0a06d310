#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/Exchange.h"

// Every reply of the server leaves as one message of the HTTP library, written by its serializer: the status line
// and the headers are never put together by hand, and the status's words are its own.
namespace torvek::standin {

using ReplyMessage = boost::beast::http::response<boost::beast::http::string_body>;

// How the connection goes on once the reply has left.
struct Framing {
    bool keepAlive = false;
    std::chrono::seconds idle{0};  // promised to a kept-alive connection
    std::size_t requestsLeft = 0;  // on a kept-alive connection
    bool isHead = false;           // the reply to a HEAD request: its length, and no body
};

// The reply as a message, its body moved into it: there is one copy of it, which the serializer writes from.
ReplyMessage MessageOf(Reply reply, const Framing& framing);

// A reply whole, as it goes on the wire, for a refusal that is written in one go before its connection is closed.
std::string WireText(Reply reply);

}  // namespace torvek::standin
