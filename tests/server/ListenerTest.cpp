#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "server/Listener.h"
#include "server/Placement.h"
#include "tests/server/RawConnection.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {
namespace {

using standin::Admitted;
using standin::Calls;
using standin::ConnectionLimits;
using standin::Listener;
using standin::Reply;
using standin::Request;
using standin::Verdict;
using namespace std::chrono_literals;

// Calls that hold "/hold" on a worker until they are let go, then close its connection, and "/keep" alike but keep
// it open; every other path is answered at once, and "/refused" at its head, with no worker.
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
            if (request.path != "/hold" && request.path != "/keep") return reply;
            std::unique_lock hold(lock);
            ++holding;
            changed.notify_all();
            changed.wait(hold, [this] { return free > 0; });
            --free;
            --holding;
            reply.mustClose = request.path == "/hold";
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
const std::string QUICK = "GET /quick HTTP/1.1\r\n\r\n";

// The first bytes that the server sends, at most a small reply's head and body, within that time.
std::string FirstBytes(const RawConnection& connection, std::chrono::seconds wait) {
    const timeval limit{static_cast<time_t>(wait.count()), 0};
    setsockopt(connection.socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char text[1024];
    const ssize_t got = recv(connection.socket, text, sizeof text, 0);
    return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
}

// Stops the listener, and fails the whole program if the stop never ends: nothing after it could run.
void StopWithin(Listener& listener, std::chrono::seconds wait) {
    auto stopping = std::async(std::launch::async, [&listener] { listener.Stop(); });
    if (stopping.wait_for(wait) == std::future_status::ready) return;
    ADD_FAILURE() << "the stop never ended";
    std::fflush(nullptr);
    std::_Exit(1);
}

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

// One place, held by a call. A caller that waits for it for as long as a request's head may take is told to come
// again; one that is given it after a shorter wait still has the head's whole time for its request, counted from
// then.
TEST(ListenerTest, ACallerThatWaitsForAPlaceIsAnsweredAndNotChargedForTheWait) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.maxConnections = 1;
    limits.requestHead = 3s;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);

    RawConnection held(listener.Port());
    held.Send(HOLD);
    calls.AwaitHolding(1);
    const RawConnection late(listener.Port(), "127.0.0.2");
    late.Send(QUICK);
    std::this_thread::sleep_for(1500ms);
    RawConnection patient(listener.Port(), "127.0.0.3");

    const std::string told = FirstBytes(late, 10s);
    EXPECT_EQ(Statuses(told), std::vector<int>{503}) << told;
    EXPECT_NE(told.find("\r\nRetry-After: 1\r\n"), std::string::npos) << told;

    calls.LetGo(1);
    EXPECT_EQ(held.NextReply(), 200);
    // Placed after two seconds of waiting, it sends its request two seconds later: past the head's time from its
    // opening, within it from its placing.
    std::this_thread::sleep_for(2s);
    patient.Send(QUICK);
    EXPECT_EQ(patient.NextReply(10s), 200);
    listener.Stop();
}

// A call that throws at each step where the server makes one: the verdict on a head, the call itself on a worker,
// and its log once it is answered. Each costs its connection at most, answered 500 if its answer was still to be,
// never the place that it held: with one place and deadlines too long to matter, the next caller is served, and a
// stop still ends.
TEST(ListenerTest, AHandlerThatThrowsLosesNoPlaceAndAStopStillEnds) {
    Calls calls;
    calls.admitAtOnce = [](const Request& head) -> std::optional<Verdict> {
        if (head.path == "/at-the-head") throw std::runtime_error("a fault at the head");
        return Verdict(Admitted{});
    };
    calls.admit = [](const Request&) { return Verdict(Admitted{}); };
    calls.serve = [](Request& request, const Admitted&, standin::Cut) {
        if (request.path == "/on-a-worker") throw std::runtime_error("a fault on a worker");
        return Reply();
    };
    calls.log = [](const Request& request, const Reply&) {
        if (request.path == "/in-the-log") throw std::runtime_error("a fault in the log");
    };
    ConnectionLimits limits;
    limits.maxConnections = 1;
    limits.requestHead = limits.idle = limits.silence = 300s;
    Listener listener(limits, calls, "127.0.0.1", 0);

    for (const auto& [path, status] :
         std::vector<std::pair<std::string, int>>{{"/at-the-head", 500}, {"/on-a-worker", 500}, {"/in-the-log", 200}}) {
        RawConnection faulty(listener.Port());
        faulty.Send("GET " + path + " HTTP/1.1\r\n\r\n");
        EXPECT_EQ(faulty.NextReply(5s), status) << path;
        EXPECT_TRUE(faulty.IsClosedWithin(5s)) << path;
        RawConnection next(listener.Port());
        next.Send(QUICK);
        EXPECT_EQ(next.NextReply(5s), 200) << "after " << path;
    }
    RawConnection waiting(listener.Port());
    waiting.Send("GET /at-the-head HTTP/1.1\r\n\r\n");
    StopWithin(listener, 30s);
    const std::vector<std::string> logged = TakeLoggedErrors();
    for (const char* fault : {"a fault at the head", "a fault on a worker", "a fault in the log"}) {
        EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& line) { return line.ends_with(fault); }))
            << fault << " is logged";
    }
}

// Both places held by one address's calls, each connection with another call behind the first: a caller from
// another address that waits is given one of them once a call is answered, for none of them is ever quiet. The
// connection that makes room says so in its reply, and its next call is left for it to send again.
TEST(ListenerTest, AnAddressThatKeepsEveryPlaceBusyMakesRoomAfterAReply) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.maxConnections = 2;
    limits.requestHead = limits.idle = limits.silence = 300s;
    limits.workers = 4;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);
    std::vector<std::unique_ptr<RawConnection>> busy;
    for (int i = 0; i < 2; ++i) {
        busy.push_back(std::make_unique<RawConnection>(listener.Port(), "127.0.0.2"));
        busy.back()->Send("GET /keep HTTP/1.1\r\n\r\nGET /keep HTTP/1.1\r\nConnection: close\r\n\r\n");
    }
    calls.AwaitHolding(2);
    RawConnection other(listener.Port(), "127.0.0.3");
    other.Send(QUICK);
    std::this_thread::sleep_for(750ms);  // the busy are asked once it has waited a quarter of a second
    calls.LetGo(2);
    EXPECT_EQ(other.NextReply(10s), 200);
    calls.LetGo(1);
    std::vector<std::string> received;
    for (const auto& connection : busy) received.push_back(connection->Received(10s));
    std::ranges::sort(received, {}, &std::string::size);
    EXPECT_EQ(Statuses(received[0]), std::vector<int>{200});
    EXPECT_NE(received[0].find("\r\nConnection: close\r\n"), std::string::npos) << received[0];
    EXPECT_EQ(Statuses(received[1]), (std::vector<int>{200, 200}));
    calls.LetGo(2);  // for any call still held, had none made room
    listener.Stop();
}

// One place, held by a connection whose request was refused before its body was read: it lingers, passing over what
// its peer still sends, but gives up its place at once to a caller that waits, well before its lingering ends.
TEST(ListenerTest, AConnectionThatLingersAfterItsRefusalGivesUpItsPlaceFirst) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.maxConnections = 1;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);
    RawConnection refused(listener.Port());
    refused.Send("POST /refused HTTP/1.1\r\nContent-Length: 100000\r\n\r\n");
    ASSERT_EQ(refused.NextReply(), 404);
    refused.Send("still sending");
    RawConnection waiting(listener.Port(), "127.0.0.2");
    waiting.Send(QUICK);
    EXPECT_EQ(waiting.NextReply(1s), 200) << "within a second: the lingering lasts two";
    listener.Stop();
}

// A caller past its address's cap that is still sending its body when it is refused sends it whole and reads its
// 429, rather than meeting a reset: what it sends is read and passed over for a while.
TEST(ListenerTest, ACallerRefusedForItsAddressWhileItSendsReadsItsRefusal) {
    HeldCalls calls;
    ConnectionLimits limits;
    limits.connectionsFromAnAddress = 1;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);
    RawConnection first(listener.Port(), "127.0.0.2");
    first.Send(QUICK);
    ASSERT_EQ(first.NextReply(), 200) << "open, and kept alive";

    // As a client sends a request whole before it reads: a reset would end its sending with an error.
    RawConnection refused(listener.Port(), "127.0.0.2");
    const std::string request = "POST /quick HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n" + std::string(1 << 20, 'x');
    std::size_t sent = 0;
    for (ssize_t wrote = 0; sent < request.size(); sent += static_cast<std::size_t>(wrote)) {
        wrote = send(refused.socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0) break;
    }
    EXPECT_EQ(sent, request.size()) << "sending ended: " << std::strerror(errno);
    EXPECT_EQ(refused.NextReply(), 429);
    RawConnection another(listener.Port(), "127.0.0.3");
    another.Send(QUICK);
    EXPECT_EQ(another.NextReply(), 200);
    listener.Stop();
}

// Every place held by a call that closes its connection, and as many callers waiting: the held are let go at once,
// so that their places are given back together on each lane, and each one goes to a caller that waits. None is
// lost, and a stop still ends.
TEST(ListenerTest, PlacesGivenBackTogetherAllGoToThoseThatWait) {
    constexpr int PLACES = 64;
    HeldCalls calls;
    ConnectionLimits limits;
    limits.maxConnections = PLACES;
    limits.requestHead = limits.idle = limits.silence = 300s;
    limits.workers = PLACES;
    limits.lanes = 4;
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);
    const auto from = [](int block, int i) { return "127.0." + std::to_string(block) + "." + std::to_string(1 + i); };
    std::vector<std::unique_ptr<RawConnection>> held, waiting;
    for (int i = 0; i < PLACES; ++i) {
        held.push_back(std::make_unique<RawConnection>(listener.Port(), from(1, i).c_str()));
        held.back()->Send(HOLD);
    }
    calls.AwaitHolding(PLACES);
    for (int i = 0; i < PLACES; ++i) {
        waiting.push_back(std::make_unique<RawConnection>(listener.Port(), from(2, i).c_str()));
        waiting.back()->Send(QUICK);
    }
    calls.LetGo(PLACES);
    for (int i = 0; i < PLACES; ++i) EXPECT_EQ(held[i]->NextReply(), 200) << i;
    for (int i = 0; i < PLACES; ++i) EXPECT_EQ(waiting[i]->NextReply(30s), 200) << "waited " << i;
    StopWithin(listener, 30s);
}

// A hundred heads on one lane whose bodies never come, and then a head whose judging holds the lane past all their
// deadlines: they pass together, the lane cuts them off a few at a time between its other handlers, and every one of
// them is answered.
TEST(ListenerTest, BodiesThatNeverComeAreAllAnsweredWhenTheirDeadlinesPassTogether) {
    constexpr int SILENT = 100;
    Calls calls;
    calls.admitAtOnce = [](const Request& head) -> std::optional<Verdict> {
        if (head.path == "/stall") std::this_thread::sleep_for(2500ms);
        return Verdict(Admitted{});
    };
    calls.admit = [](const Request&) { return Verdict(Admitted{}); };
    calls.serve = [](Request&, const Admitted&, standin::Cut cut) {
        return cut == standin::Cut::TooSlow ? standin::Refusal(408, "body_too_slow", "The body came too slowly")
                                            : Reply();
    };
    ConnectionLimits limits;
    limits.lanes = 1;
    limits.requestHead = 1s;
    limits.connectionsFromAnAddress = SILENT + 1;
    Listener listener(limits, calls, "127.0.0.1", 0);
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < SILENT; ++i) {
        silent.push_back(std::make_unique<RawConnection>(listener.Port()));
        silent.back()->Send("POST /body HTTP/1.1\r\nContent-Length: 1000\r\n\r\n");
    }
    std::this_thread::sleep_for(200ms);  // their heads read, within their second
    RawConnection stalling(listener.Port());
    stalling.Send("GET /stall HTTP/1.1\r\n\r\n");
    for (int i = 0; i < SILENT; ++i) EXPECT_EQ(Statuses(silent[i]->Received(15s)), std::vector<int>{408}) << i;
    EXPECT_EQ(stalling.NextReply(), 200);
    listener.Stop();
}

// On as many lanes as a large machine has, each holding a connection, the listener's own files stay within those
// that it keeps aside for them; the file limit leaves room for them before it leaves room for connections.
TEST(ListenerTest, TheFilesOfEveryLaneAreKeptAside) {
    const auto openFiles = [] {
        const auto all = std::filesystem::directory_iterator("/proc/self/fd");
        return static_cast<std::size_t>(std::distance(std::filesystem::begin(all), std::filesystem::end(all)));
    };
    constexpr std::size_t LANES = 48;
    HeldCalls calls;
    ConnectionLimits limits;
    limits.lanes = LANES;
    limits.connectionsFromAnAddress = LANES;
    const std::size_t before = openFiles();
    Listener listener(limits, calls.Make(), "127.0.0.1", 0);
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (std::size_t i = 0; i < LANES; ++i) {
        connections.push_back(std::make_unique<RawConnection>(listener.Port()));
        connections.back()->Send(QUICK);
        ASSERT_EQ(connections.back()->NextReply(), 200) << i;
    }
    const std::size_t own = openFiles() - before - 2 * LANES;
    EXPECT_LE(own, standin::Placement::OwnFiles(LANES));
    listener.Stop();
}

}  // namespace
}  // namespace torvek::test
