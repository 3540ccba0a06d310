#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include "server/Listener.h"
#include "tests/server/RawConnection.h"

namespace torvek::test {
namespace {

using standin::Admitted;
using standin::Calls;
using standin::ConnectionLimits;
using standin::Cut;
using standin::Listener;
using standin::Reply;
using standin::Request;
using standin::Verdict;

constexpr std::size_t BIG = 4 << 20;

// Calls that answer "/big" with 4 MiB, and count the calls that ran; every caller counts by its address.
struct BigReplies {
    Calls Make() {
        Calls calls;
        calls.admitAtOnce = [](const Request& head) -> std::optional<Verdict> {
            Admitted admitted;
            admitted.route = head.path == "/big" ? 1 : 0;
            admitted.caller = head.peer;
            return Verdict(admitted);
        };
        calls.admit = [](const Request&) { return Verdict(Admitted{}); };
        calls.serve = [this](Request& request, const Admitted&, Cut cut) {
            Reply reply;
            if (cut != Cut::None) {
                reply.status = 503;
                return reply;
            }
            ++ran;
            if (request.path == "/big") reply.body.assign(BIG, 'x');
            return reply;
        };
        return calls;
    }

    std::atomic<int> ran = 0;
};

// A connection that asks for a big reply and reads none of it, through a small receive buffer.
std::unique_ptr<RawConnection> NonReader(int port, const char* from) {
    auto connection = std::make_unique<RawConnection>(port, from);
    const int small = 2048;
    setsockopt(connection->socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    connection->Send("GET /big HTTP/1.1\r\n\r\n");
    return connection;
}

// Whether the reply has begun to arrive (a minute at most): the server has made it, and holds what the kernel has
// not taken. The next request then waits behind it, unread.
bool HasBegun(const RawConnection& connection) {
    pollfd one{connection.socket, POLLIN, 0};
    if (poll(&one, 1, 60'000) != 1) return false;
    connection.Send("GET /big HTTP/1.1\r\n\r\n");
    return true;
}

// Whether the server drops the connection within that time, read nothing of: a connection closed with a request
// still unread is reset.
bool IsResetWithin(const RawConnection& connection, std::chrono::seconds wait) {
    pollfd one{connection.socket, 0, 0};  // hang-ups and errors alone
    return poll(&one, 1, static_cast<int>(wait.count() * 1000)) == 1 && (one.revents & (POLLHUP | POLLERR)) != 0;
}

// An address whose connections read none of their replies holds no more of the replies' memory than its share: its
// next call is answered 503 before it runs, and a caller at another address is served. The readers that never read
// are cut off, as their writes make no progress, and give their memory back.
TEST(ReplyMemoryTest, AReaderThatNeverReadsHoldsNoMoreThanItsShareAndIsCut) {
    BigReplies calls;
    ConnectionLimits limits;
    limits.replyBytesHeld = 64 << 20;  // an address's share: 8 MiB, two replies and most of a third
    limits.requestHead = std::chrono::seconds(1);
    limits.silence = std::chrono::seconds(1);
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);

    std::vector<std::unique_ptr<RawConnection>> nonReaders;
    for (int i = 0; i < 3; ++i) {
        nonReaders.push_back(NonReader(listener.Port(), "127.0.0.2"));
        ASSERT_TRUE(HasBegun(*nonReaders.back())) << i;
    }
    EXPECT_EQ(calls.ran, 3);
    RawConnection beyond(listener.Port(), "127.0.0.2");
    beyond.Send("GET /big HTTP/1.1\r\nConnection: close\r\n\r\n");
    const std::string refused = beyond.Received(30s);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503 Service Unavailable\r\n")) << refused.substr(0, 200);
    EXPECT_NE(refused.find("Retry-After: 1\r\n"), std::string::npos) << refused.substr(0, 200);
    EXPECT_EQ(calls.ran, 3) << "the call was never run";

    RawConnection elsewhere(listener.Port(), "127.0.0.3");
    elsewhere.Send("GET /small HTTP/1.1\r\n\r\n");
    EXPECT_EQ(elsewhere.NextReply(), 200);

    for (const auto& each : nonReaders) EXPECT_TRUE(IsResetWithin(*each, 30s));
    RawConnection again(listener.Port(), "127.0.0.2");
    again.Send("GET /big HTTP/1.1\r\n\r\n");
    EXPECT_EQ(again.NextReply(), 200) << "the memory was given back";
    listener.Stop();
}

}  // namespace
}  // namespace torvek::test
