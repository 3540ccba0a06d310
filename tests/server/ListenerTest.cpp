#include <condition_variable>
#include <mutex>
#include <optional>

#include <gtest/gtest.h>

#include "server/Listener.h"
#include "tests/server/RawConnection.h"

namespace torvek::test {
namespace {

using standin::Admitted;
using standin::Calls;
using standin::ConnectionLimits;
using standin::Listener;
using standin::Reply;
using standin::Request;
using standin::Verdict;

// Calls that hold "/hold" on a worker until they are let go, then close its connection; every other path is
// answered at once, and "/refused" at its head, with no worker.
class HeldCalls {
public:
    Calls Make() {
        Calls calls;
        calls.admitAtOnce = [](const Request& head) -> std::optional<Verdict> {
            if (head.path == "/refused") return Verdict(standin::Refusal(404, "not_found", "No such call"));
            if (head.path == "/ticket") return std::nullopt;
            return Verdict(Admitted{});
        };
        calls.admit = [](const Request&) { return Verdict(Admitted{}); };
        calls.serve = [this](Request& request, const Admitted&, standin::Cut) {
            Reply reply;
            if (request.path != "/hold") return reply;
            std::unique_lock hold(lock);
            ++holding;
            changed.notify_all();
            changed.wait(hold, [this] { return free > 0; });
            --free;
            --holding;
            reply.mustClose = true;
            return reply;
        };
        return calls;
    }

    void AwaitHolding(int count) {
        std::unique_lock hold(lock);
        changed.wait(hold, [&] { return holding == count; });
    }

    void LetGo(int count) {
        const std::lock_guard hold(lock);
        free += count;
        changed.notify_all();
    }

private:
    std::mutex lock;
    std::condition_variable changed;
    int holding = 0, free = 0;
};

const std::string HOLD = "GET /hold HTTP/1.1\r\n\r\n";

// Three places, all held by calls of one address, and two more of its connections waiting: a caller from another
// address that came after them is given the next place, and the address's own go in their turn.
TEST(ListenerTest, AnAddressThatHoldsNoPlaceIsPlacedBeforeOneThatHoldsMany) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.maxConnections = 3;
    limits.connectionsFromAnAddress = 5;  // the open and the waiting
    limits.workers = 8;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);

    std::vector<std::unique_ptr<RawConnection>> many;
    for (int i = 0; i < 5; ++i) {
        many.push_back(std::make_unique<RawConnection>(listener.Port(), "127.0.0.2"));
        many.back()->Send(HOLD);
        if (i == 2) calls.AwaitHolding(3);
    }
    RawConnection other(listener.Port(), "127.0.0.3");
    other.Send("GET /quick HTTP/1.1\r\n\r\n");
    // Taken in the order that they came: once one more of the address is refused, all before it wait.
    RawConnection beyondTheCap(listener.Port(), "127.0.0.2");
    EXPECT_EQ(beyondTheCap.NextReply(), 429);

    calls.LetGo(1);
    EXPECT_EQ(other.NextReply(), 200) << "placed ahead of the two that came first";

    calls.LetGo(4);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(many[i]->NextReply(), 200) << i;
    listener.Stop();
}

// With the one worker held by a call, a head that its route judges alone is still answered; one that names a
// ticket is judged by the worker once it is free.
TEST(ListenerTest, AHeadThatNeedsNoDatabaseIsJudgedWhileEveryWorkerIsBusy) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.workers = 1;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);

    RawConnection held(listener.Port());
    held.Send(HOLD);
    calls.AwaitHolding(1);

    RawConnection refused(listener.Port());
    refused.Send("POST /refused HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_EQ(refused.NextReply(), 404);
    RawConnection ticketed(listener.Port());
    ticketed.Send("GET /ticket HTTP/1.1\r\n\r\n");

    calls.LetGo(1);
    EXPECT_EQ(held.NextReply(), 200);
    EXPECT_EQ(ticketed.NextReply(), 200);
    listener.Stop();
}

}  // namespace
}  // namespace torvek::test
