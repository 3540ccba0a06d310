#include "server/Connection.h"

#include <algorithm>
#include <utility>

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "platform/Log.h"
#include "server/CallerAddress.h"

namespace torvek::standin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::beast::error_code;

constexpr std::size_t MAX_HEAD = 16 << 10;  // a request line and its headers; the game's are some 500 bytes
// What is read of a connection but not yet parsed. A chunk's line, extensions included, must fit in it.
constexpr std::size_t BUFFER_BYTES = 20 << 10;
// No call of the game has a path of more than a hundred characters; the routes' patterns need not read longer ones.
constexpr std::size_t MAX_PATH = 1024;
constexpr std::uint64_t MIN_BODY_RATE = 32 << 10;  // bytes a second: a slow mobile link sends more
constexpr std::uint64_t MOST_CHUNK = 1ULL << 60;   // a chunk's size of more than 15 hex digits is no size
constexpr auto PRESSED_START = std::chrono::seconds(2);
constexpr auto LINGER = std::chrono::seconds(2);
// The kernel's buffer for what a connection sends. Left to itself it grows to megabytes for a peer that does not
// read; this much keeps a fast link busy, and the rest of a reply waits, counted, in the replies' memory.
constexpr int SEND_BUFFER = 32 << 10;
constexpr int BUSY_RETRY_SECONDS = 1;

std::chrono::microseconds Earned(std::uint64_t bytes) {
    return std::chrono::microseconds(std::min<std::uint64_t>(bytes, 1ULL << 40) * 1'000'000 / MIN_BODY_RATE);
}

// A fault of the server, logged where it happened.
Reply Failed(const char* what) {
    Log::Write(Log::Kind::Error, std::string("A connection of the server failed: ") + what);
    Reply reply = Refusal(500, "server_error", "The server failed");
    reply.mustClose = true;
    return reply;
}

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, ConnectionHost& host)
    : socket(std::move(socket)), timer(this->socket.get_executor()), host(host), buffer(BUFFER_BYTES) {
    error_code error;
    const auto remote = this->socket.remote_endpoint(error);
    if (!error) peer = remote.address().to_string();
    peerAddress = AddressBucket(NormalAddress(peer));
    this->socket.set_option(asio::ip::tcp::no_delay(true), error);
    this->socket.set_option(asio::socket_base::send_buffer_size(SEND_BUFFER), error);
}

void Connection::Start(Quietness& given) {
    quiet = &given;
    placed = Steady::now();
    Post([self = shared_from_this()] { self->AwaitRequest(); });
}

void Connection::Evict() {
    Post([self = shared_from_this()] {
        switch (self->step) {
            case Step::Awaiting: {
                // A request that has come but not yet been read is not dropped: it is about to be served.
                error_code unknown;
                if (self->socket.available(unknown) > 0) {
                    self->host.Declined();
                } else {
                    self->TimeOut();
                }
                break;
            }
            case Step::Head:
            case Step::Body: self->TimeOut(); break;
            case Step::Lingering: self->Close(); break;
            case Step::Admitting:
            case Step::Serving:
            case Step::Writing: self->host.Declined(); break;
            case Step::Closed: break;  // its place is free
        }
    });
}

void Connection::LeaveAfterReply() {
    Post([self = shared_from_this()] {
        switch (self->step) {
            case Step::Awaiting: {
                error_code unknown;
                if (self->socket.available(unknown) > 0) {
                    self->isLeaving = true;  // its request has come: it is answered first
                } else {
                    self->Close();
                }
                break;
            }
            case Step::Admitting:
            case Step::Serving:
            case Step::Writing: self->isLeaving = true; break;
            case Step::Lingering: self->Close(); break;
            case Step::Head:
            case Step::Body: self->host.Declined(); break;
            case Step::Closed: break;  // its place is free
        }
    });
}

void Connection::Stop() {
    Post([self = shared_from_this()] {
        self->isStopping = true;
        switch (self->step) {
            case Step::Awaiting:
            case Step::Head:
            case Step::Lingering: self->Close(); break;
            case Step::Body: {
                error_code ignored;
                self->socket.cancel(ignored);  // the read ends, and the body is answered 503
                break;
            }
            case Step::Admitting:
            case Step::Serving:
            case Step::Writing:
            case Step::Closed: break;  // answered, then closed
        }
    });
}

void Connection::Poke() {
    Post([self = shared_from_this()] { self->PokeHere(); });
}

void Connection::PokeHere() {
    Guarded([this] {
        if (step != Step::Closed) Watch();
    })();
}

void Connection::AwaitRequest() {
    if (isStopping) return Close();
    step = Step::Awaiting;
    since = Steady::now();
    if (buffer.size() > 0) return ReadHead();  // sent behind the last one
    buffer.shrink_to_fit();                    // a connection that waits holds next to nothing
    QuietSince(isFirst ? placed : since);
    Watch();
    socket.async_wait(asio::ip::tcp::socket::wait_read, Guarded([self = shared_from_this()](error_code error) {
                          if (self->step != Step::Awaiting) return;
                          if (error) return self->Close();
                          self->ReadHead();
                      }));
}

void Connection::ReadHead() {
    step = Step::Head;
    since = lastBytes = Steady::now();
    request = Request();
    request.peer = peer;
    isHead = false;  // until this request's head says so: a refusal of a malformed one carries its body
    parser.emplace();
    parser->header_limit(static_cast<std::uint32_t>(MAX_HEAD));
    // The route judges the length once the head is in; chunks are counted as they come.
    parser->body_limit(boost::none);
    QuietSince(isFirst ? placed : since);  // a head's progress is not told until it is whole
    Watch();
    headBuffer.Restart();
    http::async_read_header(
        socket, headBuffer, *parser,
        Guarded([self = shared_from_this()](error_code error, std::size_t) { self->OnHead(error); }));
}

void Connection::OnHead(error_code error) {
    if (step != Step::Head) return;
    if (error == http::error::header_limit) {
        return Respond(Refusal(431, "head_too_large", "The request's head is too long"));
    }
    if (error == http::error::end_of_stream || error == http::error::partial_message || hasTimedOut ||
        error == asio::error::operation_aborted || error == asio::error::eof ||
        error == asio::error::connection_reset) {
        return Close();  // gone, or too slow: nothing to answer
    }
    if (error) return Respond(Refusal(400, "bad_request", "The request is malformed"));

    const auto& head = parser->get();
    request.method = std::string(head.method_string());
    request.version = head.version();
    const std::string_view target(head.target().data(), head.target().size());
    const std::size_t question = target.find('?');
    // Routed as sent: a "%2F" is no separator of the path's parts.
    request.path = std::string(target.substr(0, question));
    request.isFolded = headBuffer.IsFolded();
    if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
    for (const auto& field : head) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    fieldsOfHead = request.headers.size();
    isHead = request.method == "HEAD";
    if (request.path.size() > MAX_PATH) return Respond(Refusal(414, "refused", "This call is refused"));
    if (auto refusal = CheckFraming(request)) return Respond(std::move(*refusal));

    step = Step::Admitting;
    Busy();
    Watch();
    // Most heads are judged on their own: only a ticket is looked up in the database, which may wait, behind calls
    // that write, for longer than a login should.
    std::optional<Verdict> atOnce = host.calls.admitAtOnce ? host.calls.admitAtOnce(request) : std::nullopt;
    auto* const judged = atOnce ? std::get_if<Admitted>(&*atOnce) : nullptr;
    if (atOnce && !(judged && judged->isTicketToCheck)) return OnVerdict(std::move(*atOnce));
    // A head that its route has judged keeps that judgement: only its ticket is left to look up.
    host.workers.Post(peerAddress, [self = shared_from_this(),
                                    judged = judged ? std::optional(std::move(*judged)) : std::nullopt]() mutable {
        // A call that throws on a worker would end the worker's thread, and the whole server with it.
        Verdict verdict;
        try {
            verdict = judged ? self->host.calls.checkTicket(self->request, std::move(*judged))
                             : self->host.calls.admit(self->request);
        } catch (const std::exception& error) {
            verdict = Failed(error.what());
        }
        asio::post(self->socket.get_executor(), self->Guarded([self, verdict = std::move(verdict)]() mutable {
            self->isAtWorker = false;
            self->OnVerdict(std::move(verdict));
        }));
    });
    isAtWorker = true;  // once it is sure to come back: its answer is posted to this strand, after this
}

void Connection::OnVerdict(Verdict verdict) {
    if (step != Step::Admitting) return;
    if (auto* refusal = std::get_if<Reply>(&verdict)) {
        refusal->mustClose = true;  // its body, if any, is left unread
        return Respond(std::move(*refusal));
    }
    admitted = std::get<Admitted>(std::move(verdict));
    if (parser->is_done()) return Serve(Cut::None);

    step = Step::Body;
    since = lastBytes = Steady::now();
    bodyBytes = 0;
    QuietSince(lastBytes);
    Watch();
    // An HTTP/1.0 client takes no interim reply: it would read "100 Continue" as the answer.
    if (request.version >= 11 && IsSameName(request.Header("Expect"), "100-continue")) {
        interim.emplace(http::status::continue_, 11);
        http::async_write(socket, *interim, Guarded([self = shared_from_this()](error_code error, std::size_t) {
                              if (self->step != Step::Body) return;
                              if (!error) return self->AwaitBody();
                              if (self->isStopping) return self->Serve(Cut::Stopping);
                              self->Close();
                          }));
        return;
    }
    AwaitBody();
}

// A body holds memory only once it arrives: a head that declares one and sends none holds none, and is cut off as
// any body that comes too slowly.
void Connection::AwaitBody() {
    if (isStopping) return Serve(Cut::Stopping);
    if (hasTimedOut) return Serve(Cut::TooSlow);
    if (buffer.size() > 0) return StartBody();  // sent with its head
    socket.async_wait(asio::ip::tcp::socket::wait_read, Guarded([self = shared_from_this()](error_code error) {
                          if (self->step != Step::Body) return;
                          if (self->isStopping) return self->Serve(Cut::Stopping);
                          if (self->hasTimedOut) return self->Serve(Cut::TooSlow);
                          if (error) return self->Close();
                          self->StartBody();
                      }));
}

// The body's first bytes are here: its reserve is taken whole, for all that it may bring, before a byte of it is
// read, and once taken it is never refused for memory.
void Connection::StartBody() {
    const std::uint64_t most = parser->chunked() ? admitted.mostBody : parser->content_length().value_or(0);
    auto taken = host.memory.Take(most, admitted.caller, admitted.account);
    if (!taken) return Serve(Cut::Busy);
    reserve = std::move(*taken);
    if (parser->chunked()) {
        chunkedBytes = 0;
        chunkHeader = [this](std::uint64_t size, boost::beast::string_view, error_code& error) {
            chunkedBytes += size;
            if (size >= MOST_CHUNK) {
                error = http::error::bad_chunk;
            } else if (chunkedBytes > admitted.mostBody) {
                error = http::error::body_limit;
            }
        };
        parser->on_chunk_header(chunkHeader);
    }
    ReadBody();
}

void Connection::ReadBody() {
    // A stop or a deadline that came while no read was waiting to be cut short.
    if (isStopping) return Serve(Cut::Stopping);
    if (hasTimedOut) return Serve(Cut::TooSlow);
    http::async_read_some(
        socket, buffer, *parser,
        Guarded([self = shared_from_this()](error_code error, std::size_t bytes) { self->OnBody(error, bytes); }));
}

void Connection::OnBody(error_code error, std::size_t bytes) {
    if (step != Step::Body) return;
    if (bytes > 0) {
        bodyBytes += bytes;
        lastBytes = Steady::now();
        QuietSince(lastBytes);
    }
    if (error && isStopping) return Serve(Cut::Stopping);
    if (hasTimedOut) return Serve(Cut::TooSlow);
    if (error == http::error::body_limit) return Serve(Cut::TooLarge);
    if (error) return Serve(Cut::Broken);
    if (!parser->is_done()) return ReadBody();
    // The chunks' trailer would add headers after the route has judged them.
    const auto& message = parser->get();
    if (static_cast<std::size_t>(std::distance(message.begin(), message.end())) != fieldsOfHead) {
        return Serve(Cut::Broken);
    }
    request.body = std::move(parser->get().body());
    Serve(Cut::None);
}

void Connection::Serve(Cut cut) {
    step = Step::Serving;
    Busy();
    Watch();
    if (cut != Cut::None) {
        // Only written, with nothing to wait for: answered at once, ahead of the calls.
        Reply reply = host.calls.serve(request, admitted, cut);
        reply.mustClose = true;  // the rest of the body was never read
        if (cut == Cut::Busy) reply.retryAfter = BUSY_RETRY_SECONDS;
        return Respond(std::move(reply));
    }
    // In the turn of the caller as the limits count it, which behind a trusted proxy is not the proxy.
    host.workers.Post(admitted.caller.empty() ? peerAddress : admitted.caller, [self = shared_from_this()] {
        // A caller whose replies wait, unread, for as much as it may hold, or one whose call may make a long reply
        // while the replies' memory is full, is answered before its call runs: the call changes nothing, and its
        // answer is short.
        const Admitted& admitted = self->admitted;
        ConnectionHost& host = self->host;
        const bool mayBeLarge = host.LongestReply(admitted.route) > static_cast<std::uint64_t>(SEND_BUFFER);
        const bool hasRoom = host.replies.HasRoom(admitted.caller, admitted.account, mayBeLarge);
        Reply reply;
        // A call that throws on a worker would end the worker's thread, and the whole server with it.
        try {
            reply = host.calls.serve(self->request, admitted, hasRoom ? Cut::None : Cut::BusyWriting);
        } catch (const std::exception& error) {
            reply = Failed(error.what());
        }
        if (hasRoom) host.NoteReply(admitted.route, reply.body.size());
        if (!hasRoom) reply.retryAfter = BUSY_RETRY_SECONDS;
        // Counted as soon as it is made, so that the calls that run meanwhile see it.
        auto held = host.replies.TakeAnyway(reply.body.size(), admitted.caller, admitted.account);
        asio::post(self->socket.get_executor(),
                   self->Guarded([self, reply = std::move(reply), held = std::move(held)]() mutable {
                       self->isAtWorker = false;
                       if (self->step == Step::Serving) self->Respond(std::move(reply), std::move(held));
                   }));
    });
    isAtWorker = true;
}

void Connection::Respond(Reply reply, HeldMemory::Reserve held) {
    const bool isReadable = !hasTimedOut && !isStopping;
    const bool isWhole = parser && parser->is_done() && step != Step::Head;
    keepAliveAfter = !reply.mustClose && !isStopping && !isLeaving && isWhole && parser->keep_alive() &&
                     served + 1 < host.limits.requestsOnAConnection;
    // A peer that still sends what was refused would lose the reply to a reset if the connection closed on it.
    lingerAfter = !isWhole && isReadable;
    step = Step::Writing;
    since = lastWritten = Steady::now();
    Busy();
    toWrite = isHead ? 0 : reply.body.size();
    written = 0;
    // A reply made on a worker was counted there. One made here is a refusal of a few hundred bytes, which the
    // kernel takes whole as a rule: it is counted only for what its first write leaves, so that thousands cut off at
    // once do not all wait for the replies' lock twice.
    replyHeld = std::move(held);
    replyHeld.ShrinkTo(toWrite);
    isReplyToCount = replyHeld.Bytes() == 0;
    Framing framing;
    framing.keepAlive = keepAliveAfter;
    framing.idle = host.limits.idle;
    framing.requestsLeft = host.limits.requestsOnAConnection - served - 1;
    framing.isHead = isHead;
    sent.status = reply.status;
    sent.contentType = reply.contentType;
    sent.mustClose = reply.mustClose;
    message.emplace(MessageOf(std::move(reply), framing));
    serializer.emplace(*message);
    Watch();
    WriteSome();
}

void Connection::WriteSome() {
    http::async_write_some(
        socket, *serializer,
        Guarded([self = shared_from_this()](error_code error, std::size_t bytes) { self->OnWrite(error, bytes); }));
}

// Each step of the write is progress: the bytes that the kernel has taken are no longer held, and a peer that
// takes them too slowly is cut off, as a body that comes too slowly is.
void Connection::OnWrite(error_code error, std::size_t bytes) {
    if (step != Step::Writing) return;
    if (bytes > 0) {
        written += bytes;
        lastWritten = Steady::now();
        const std::uint64_t left = serializer->is_done() ? 0 : toWrite - std::min(toWrite, written);
        if (!std::exchange(isReplyToCount, false)) {
            replyHeld.ShrinkTo(left);
        } else if (left > 0) {
            replyHeld = host.replies.TakeAnyway(left, admitted.caller, admitted.account);
        }
    }
    if (!error && !serializer->is_done()) return WriteSome();
    if (!request.method.empty() && host.calls.log) host.calls.log(request, sent);
    OnWritten(error);
}

void Connection::OnWritten(error_code error) {
    serializer.reset();
    message.reset();
    interim.reset();
    replyHeld = HeldMemory::Reserve();
    if (error) return Close();
    ++served;
    reserve = BodyMemory::Reserve();
    request = Request();
    if (lingerAfter) return Linger();
    if (!keepAliveAfter || isLeaving) return Close();
    isFirst = false;
    if (quiet) quiet->hasBeenServed = true;
    parser.reset();
    AwaitRequest();
}

void Connection::Linger() {
    step = Step::Lingering;
    since = Steady::now();
    // Its request is answered: when a place is wanted, it is the first to give its own up, before any caller that
    // still waits for an answer.
    Tell(Quietness::LINGERING);
    if (quiet) quiet->hasBeenServed = false;
    error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    Watch();
    PassOver();
    host.Lingers(*this);
}

void Connection::PassOver() {
    socket.async_read_some(asio::buffer(scrap), Guarded([self = shared_from_this()](error_code error, std::size_t) {
                               if (self->step != Step::Lingering) return;
                               if (error) return self->Close();
                               self->PassOver();
                           }));
}

void Connection::Close() {
    if (step == Step::Closed) return;
    const auto self = shared_from_this();  // Ended lets the host's hold go
    step = Step::Closed;
    Busy();
    timer.cancel();
    error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    reserve = BodyMemory::Reserve();
    replyHeld = HeldMemory::Reserve();
    quiet = nullptr;
    host.Ended(*this);
}

void Connection::Watch() {
    const Steady::time_point deadline = Deadline();
    // The timer is set again only for an earlier deadline. A later one, or none, is found when the timer goes off:
    // every step of a request moves the deadline, and setting the timer each time would cancel a wait each time.
    if (isWatching ? deadline >= watched : deadline == Steady::time_point::max()) return;
    isWatching = true;
    watched = deadline;
    timer.expires_at(deadline);
    timer.async_wait(Guarded([self = shared_from_this()](error_code error) {
        if (!error) self->OnWatch();
    }));
}

void Connection::OnWatch() {
    isWatching = false;
    if (step == Step::Closed) return;
    if (Steady::now() >= Deadline()) return host.Late(*this);
    Watch();
}

void Connection::CutIfLate() {
    Guarded([this] {
        if (step == Step::Closed) return;
        if (Steady::now() >= Deadline()) return TimeOut();
        Watch();
    })();
}

Steady::time_point Connection::Deadline() const {
    const auto& limits = host.limits;
    const bool isPressed = host.IsPressed();
    const auto start = isPressed ? std::min<Steady::duration>(limits.requestHead, PRESSED_START)
                                 : Steady::duration(limits.requestHead);
    switch (step) {
        case Step::Awaiting:
            // The first request counts from the placing; a kept-alive connection keeps its promised idle time,
            // until the server needs its place.
            return isFirst ? placed + start : since + limits.idle;
        case Step::Head:
            return std::min(isFirst ? placed + limits.requestHead : since + limits.requestHead, since + start);
        case Step::Body:
            // Each byte earns the time that the slowest link allowed takes for it, after a start.
            return std::min({since + limits.requestHead + Earned(admitted.mostBody), since + start + Earned(bodyBytes),
                             lastBytes + limits.silence});
        case Step::Writing:
            // As a body: each byte taken earns the time that the slowest link allowed takes for it, after a start.
            return std::min(since + start + Earned(written), lastWritten + limits.silence);
        case Step::Lingering: return since + LINGER;
        case Step::Admitting:
        case Step::Serving:
        case Step::Closed: break;
    }
    return Steady::time_point::max();
}

void Connection::Fail(const char* what) noexcept {
    try {
        // A request still to be answered is answered, once; anything else, or a second fault, closes. One that a
        // worker has is answered when the worker is done.
        if ((step == Step::Admitting || step == Step::Serving) && !hasFailed && !isAtWorker) {
            hasFailed = true;
            return Respond(Failed(what));
        }
        Log::Write(Log::Kind::Error, std::string("A connection of the server failed: ") + what);
        if (isAtWorker) return;
    } catch (const std::exception&) {
    }
    try {
        Close();
    } catch (const std::exception&) {
        // Nothing more can be done for it.
    }
}

void Connection::TimeOut() {
    hasTimedOut = true;
    if (step == Step::Body) {
        error_code ignored;
        socket.cancel(ignored);  // the read ends, and the body is answered 408
        return;
    }
    Close();
}

}  // namespace torvek::standin
