#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/Admission.h"
#include "server/HeldMemory.h"
#include "server/Listener.h"
#include "server/ReplyMessage.h"
#include "server/WorkerTurns.h"

// One open connection: its requests read by the HTTP library's parser, one at a time, each judged on its head before
// its body is read, and answered by the server's calls on the workers. It waits for bytes holding only its memory
// and one timer.
namespace torvek::standin {

using Steady = std::chrono::steady_clock;

class Connection;

// How quiet a connection has been, as the host reads it to find the quietest. The host keeps these side by side for
// all its connections, for a look over ten thousand of them through the connections themselves, which lie all over
// the heap, took milliseconds; the connection writes its own while it is open.
struct Quietness {
    static constexpr Steady::rep NEVER = Steady::time_point::max().time_since_epoch().count();
    static constexpr Steady::rep LINGERING = 0;  // the quietest of all
    // Since when it has been quiet, waiting for a request or for more of one, in steady ticks; `NEVER` while it is
    // served or answered.
    std::atomic<Steady::rep> since{NEVER};
    // Whether it has been answered before: a caller that keeps its connection alive, not one still to prove itself.
    std::atomic<bool> hasBeenServed{false};
    // Whether it has been asked to leave after its reply: the host asks each once, under its lock.
    std::atomic<bool> isAskedToLeave{false};
};

// What every connection shares: the limits, the calls, the memory of the bodies and of the replies, the workers'
// turns, and the place that holds the open connections.
class ConnectionHost {
public:
    virtual ~ConnectionHost() = default;

    // Never throws: a connection that ends always gives its place back.
    virtual void Ended(Connection& connection) noexcept = 0;
    // A connection asked to make room was busy by then: another is to be asked.
    virtual void Declined() = 0;
    // A connection waits for a place: requests that come slowly get a shorter start.
    virtual bool IsPressed() const = 0;
    // That connection has been answered and lingers to pass over what its peer still sends: its place is the
    // first to give.
    virtual void Lingers(Connection& connection) = 0;
    // On the connection's own lane, its deadline has passed: the host has it cut off (`CutIfLate`) in its turn.
    virtual void Late(Connection& connection) = 0;

    const ConnectionLimits& limits;
    const Calls& calls;
    BodyMemory& memory;
    WorkerTurns& workers;
    // The replies' bytes that wait to be written, beyond what the kernel has taken.
    HeldMemory replies;

    // The longest reply that a route has made. A route whose replies have all fit a connection's kernel buffer
    // adds nothing to the replies' memory, and is served while it is full.
    std::uint64_t LongestReply(std::size_t route) const { return longestReplies[Slot(route)]; }
    void NoteReply(std::size_t route, std::uint64_t bytes) {
        auto& longest = longestReplies[Slot(route)];
        for (std::uint64_t seen = longest; seen < bytes && !longest.compare_exchange_weak(seen, bytes);) {
        }
    }

protected:
    ConnectionHost(const ConnectionLimits& limits, const Calls& calls, BodyMemory& memory, WorkerTurns& workers,
                   std::uint64_t replyBytesHeld = ConnectionLimits().replyBytesHeld)
        : limits(limits), calls(calls), memory(memory), workers(workers), replies(replyBytesHeld) {}

private:
    static constexpr std::size_t ROUTE_SLOTS = 64;  // more than the routes: any beyond share the last slot
    static std::size_t Slot(std::size_t route) { return std::min(route, ROUTE_SLOTS - 1); }
    std::array<std::atomic<std::uint64_t>, ROUTE_SLOTS> longestReplies{};
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The socket's executor is the connection's strand (a queue that one thread runs): all that follows runs on it.
    Connection(boost::asio::ip::tcp::socket socket, ConnectionHost& host);

    // Placed: from now until it ends, it tells the host how quiet it is through `quiet`.
    void Start(Quietness& quiet);
    const boost::asio::ip::tcp::socket::executor_type& Executor() { return socket.get_executor(); }
    // Never started, it gives its socket back, to be refused.
    boost::asio::ip::tcp::socket TakeSocket() { return std::move(socket); }
    // Makes room for another: a connection that waits is closed, a head is dropped, and a body is answered 408 as
    // too slow. One that is being served, or answered, declines.
    void Evict();
    // Makes room for another once its call is answered, for an address that holds more places than others while
    // none is quiet: one that is being served, or answered, closes after its reply (which says so), and one that
    // waits with no request closes now. One that is reading a request declines.
    void LeaveAfterReply();
    // The server stops: a connection that waits is closed, a body being read is answered 503, and a request being
    // served is answered; then it closes.
    void Stop();
    // The server's pressure has changed: the deadline is judged again.
    void Poke();
    // The same, for a caller already on the connection's own lane: the host tells a lane's connections all in one
    // handler, rather than with one post and one wake-up of the lane for each.
    void PokeHere();
    // On its lane, once the host has come to it after it was late: cut off if its deadline has still passed.
    void CutIfLate();

private:
    enum class Step { Awaiting, Head, Admitting, Body, Serving, Writing, Lingering, Closed };

    void AwaitRequest();
    void ReadHead();
    void OnHead(boost::beast::error_code error);
    void OnVerdict(Verdict verdict);
    void AwaitBody();
    void StartBody();
    void ReadBody();
    void OnBody(boost::beast::error_code error, std::size_t bytes);
    void Serve(Cut cut);
    void Respond(Reply reply, HeldMemory::Reserve held = {});
    void WriteSome();
    void OnWrite(boost::beast::error_code error, std::size_t bytes);
    void OnWritten(boost::beast::error_code error);
    void Linger();
    void PassOver();
    void Close();

    void QuietSince(Steady::time_point at) { Tell(at.time_since_epoch().count()); }
    void Busy() { Tell(Quietness::NEVER); }
    void Tell(Steady::rep at) {
        if (quiet) quiet->since.store(at, std::memory_order_relaxed);
    }

    // Each of the connection's handlers runs through this: one that throws ends the connection, answered 500 if its
    // request was still to be, rather than leaving it with nothing to wait for, holding its place for ever.
    template <class Handler>
    auto Guarded(Handler handler) {
        return [self = shared_from_this(), handler = std::move(handler)](auto&&... arguments) mutable {
            try {
                handler(std::forward<decltype(arguments)>(arguments)...);
            } catch (const std::exception& error) {
                self->Fail(error.what());
            }
        };
    }
    void Fail(const char* what) noexcept;
    // On the connection's strand, guarded.
    template <class Handler>
    void Post(Handler handler) {
        boost::asio::post(socket.get_executor(), Guarded(std::move(handler)));
    }

    void Watch();
    void OnWatch();
    Steady::time_point Deadline() const;
    void TimeOut();

    boost::asio::ip::tcp::socket socket;
    boost::asio::steady_timer timer;
    bool isWatching = false;  // the timer is set, to go off at `watched`
    Steady::time_point watched;
    ConnectionHost& host;
    Quietness* quiet = nullptr;  // none until it is placed, nor once it has ended: its slot may then be another's
    // Given its place among the open connections: a first request is timed from then, for a caller is not charged
    // for the time that the server kept it waiting, and one that has only just been let in is not the first to make
    // room again.
    Steady::time_point placed;
    boost::beast::flat_buffer buffer;
    HeadBuffer headBuffer{buffer};  // the same bytes, as a head is read from them
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;

    Step step = Step::Awaiting;
    bool isFirst = true, isStopping = false, hasTimedOut = false, isHead = false, hasFailed = false;
    bool isLeaving = false;    // closes after its reply
    bool isAtWorker = false;   // a call of this connection is on the workers, and will come back
    std::size_t served = 0;    // requests answered on this connection
    Steady::time_point since;  // of the step: the wait, the head, the body, the write or the lingering
    Steady::time_point lastBytes;
    std::uint64_t bodyBytes = 0;
    std::size_t fieldsOfHead = 0;  // more once the body is read: a trailer came
    Request request;
    Admitted admitted;
    BodyMemory::Reserve reserve;
    std::optional<boost::beast::http::response<boost::beast::http::empty_body>> interim;  // "100 Continue"
    // The reply being written, its body the one copy of it, and what is left of it to write, held against the
    // replies' memory. What has left is told to the log without its body.
    std::optional<ReplyMessage> message;
    std::optional<boost::beast::http::response_serializer<boost::beast::http::string_body>> serializer;
    HeldMemory::Reserve replyHeld;
    Reply sent;
    bool keepAliveAfter = false, lingerAfter = false;
    bool isReplyToCount = false;             // made here, and counted after its first write for what the kernel left
    std::uint64_t toWrite = 0, written = 0;  // of the reply's body
    Steady::time_point lastWritten;
    std::string peer;
    std::string peerAddress;  // as the limits of an address count the peer: whose turn a head's verdict waits for
    std::uint64_t chunkedBytes = 0;
    std::function<void(std::uint64_t, boost::beast::string_view, boost::beast::error_code&)> chunkHeader;
    std::array<char, 4096> scrap;  // what a refused peer still sends, passed over
};

}  // namespace torvek::standin
