#include <sstream>
#include <string>
#include <vector>

#include <boost/beast/http/write.hpp>
#include <gtest/gtest.h>

#include "server/ReplyMessage.h"

namespace torvek::test {
namespace {

using standin::Framing;
using standin::Reply;
using standin::WireText;

Reply Refused(int status, int retryAfter = 0) {
    Reply reply = standin::Refusal(status, "refused", "Refused");
    reply.retryAfter = retryAfter;
    return reply;
}

// Each reply's status line names its own status, its length is its body's (a HEAD's too, which goes without it),
// and the connection's headers say what follows.
TEST(ReplyMessageTest, AReplyIsWrittenWithItsOwnStatusItsLengthAndWhatFollows) {
    Framing keptAlive;
    keptAlive.keepAlive = true;
    keptAlive.idle = std::chrono::seconds(10);
    keptAlive.requestsLeft = 7;
    Framing head;
    head.isHead = true;
    const std::string body = Refused(429).body;
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
        std::string ending;
    };
    const std::vector<Case> cases = {
        {"a refusal of an address",
         WireText(Refused(429)),
         {"HTTP/1.1 429 Too Many Requests\r\n", "Connection: close\r\n"},
         "\r\n\r\n" + body},
        {"a busy server",
         WireText(Refused(503, 1)),
         {"HTTP/1.1 503 Service Unavailable\r\n", "Retry-After: 1\r\n"},
         "\r\n\r\n" + body},
        {"a status with no words of its own", WireText(Refused(452)), {"HTTP/1.1 452 Refused\r\n"}, body},
        {"a kept-alive answer",
         [&] {
             std::ostringstream text;
             text << standin::MessageOf(Reply{200, "{}"}, keptAlive);
             return text.str();
         }(),
         {"HTTP/1.1 200 OK\r\n", "Connection: keep-alive\r\n", "Keep-Alive: timeout=10, max=7\r\n",
          "Content-Length: 2\r\n"},
         "\r\n\r\n{}"},
        {"a HEAD request's answer",
         [&] {
             std::ostringstream text;
             text << standin::MessageOf(Reply{200, "{\"a\":1}"}, head);
             return text.str();
         }(),
         {"Content-Length: 7\r\n"},
         "\r\n\r\n"},
    };
    for (const Case& each : cases) {
        for (const std::string& line : each.lines) {
            EXPECT_NE(each.text.find(line), std::string::npos) << each.what << ": " << line << "\n" << each.text;
        }
        EXPECT_TRUE(each.text.ends_with(each.ending)) << each.what << "\n" << each.text;
        EXPECT_EQ(each.text.find("Retry-After") != std::string::npos, each.text.find(" 503 ") != std::string::npos)
            << each.what;
    }
}

}  // namespace
}  // namespace torvek::test
