#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <boost/beast/core/flat_buffer.hpp>

#include "server/Exchange.h"

// What is judged of a request on its head alone, before a byte of its body is read: the framing of its body, then
// its route, method, ticket and length, which the server's calls judge.
namespace torvek::standin {

// A request that its route takes, with a body of at most `mostBody` bytes.
struct Admitted {
    std::size_t route = 0;
    std::vector<std::string> captures;  // the parts of the path that its route's pattern captures, decoded
    std::uint64_t mostBody = 0;
    std::string caller;                  // as the limits of an address count it
    std::optional<std::string> account;  // when the head names one: its body counts against that account's share
    bool isTicketToCheck = false;        // judged but for its ticket, which `checkTicket` looks up on the workers
};

using Verdict = std::variant<Admitted, Reply>;

// Why a request is answered without being served, in its place: its body was not read whole (for want of memory, for
// its slowness, its size, its framing or the server's stop), or its caller's replies wait unread for all the memory
// that it may hold (`BusyWriting`).
enum class Cut { None, Busy, TooSlow, TooLarge, Broken, Stopping, BusyWriting };

// The server's calls, run off the threads that read the connections, for they may wait on the database; but the
// answer to a body cut short only writes a refusal, and is given on those threads, as is a verdict that the head
// alone decides.
struct Calls {
    // The verdict on a head that needs no database, given at once. When the head names a ticket to look up, it is
    // either nothing, and then `admit` judges the head on the workers, or an admission that is still to check its
    // ticket, which `checkTicket` finishes there without judging the head again. Without it, every head goes to
    // `admit`.
    std::function<std::optional<Verdict>(const Request& head)> admitAtOnce;
    std::function<Verdict(const Request& head)> admit;
    std::function<Verdict(const Request& head, Admitted judged)> checkTicket;
    std::function<Reply(Request& request, const Admitted& admitted, Cut cut)> serve;
    std::function<void(const Request& request, const Reply& reply)> log;  // once a reply has left
};

// The body is framed one way only: one Content-Length of digits alone, or chunks, named as "chunked" once and alone,
// and never by HTTP/1.0; and no line of the head is folded onto the one above. A body that is compressed or in parts
// is taken by no call.
std::optional<Reply> CheckFraming(const Request& head);

// The connection's buffer as the parser reads a head from it. The parser joins a folded line to the one above and
// leaves no trace of it in the fields, so the bytes that it takes for the head are looked at here first.
class HeadBuffer {
public:
    using const_buffers_type = boost::beast::flat_buffer::const_buffers_type;
    using mutable_buffers_type = boost::beast::flat_buffer::mutable_buffers_type;

    explicit HeadBuffer(boost::beast::flat_buffer& bytes) : bytes(&bytes) {}

    // Before a head is read.
    void Restart() { isFolded = endsALine = false; }
    bool IsFolded() const { return isFolded; }

    std::size_t size() const { return bytes->size(); }
    std::size_t max_size() const { return bytes->max_size(); }
    std::size_t capacity() const { return bytes->capacity(); }
    const_buffers_type data() const { return bytes->data(); }
    mutable_buffers_type prepare(std::size_t n) { return bytes->prepare(n); }
    void commit(std::size_t n) { bytes->commit(n); }
    void consume(std::size_t n);

private:
    boost::beast::flat_buffer* bytes;
    bool isFolded = false, endsALine = false;
};

// The body that the head declares: its Content-Length, 0 with neither length nor chunks, or nothing for chunks.
std::optional<std::uint64_t> DeclaredLength(const Request& head);

}  // namespace torvek::standin
