#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "server/Exchange.h"

// What is judged of a request on its head alone, before a byte of its body is read: the framing of its body, then
// its route, method, ticket and length, which the server's calls judge.
namespace torvek::standin {

// A request that its route takes, with a body of at most `mostBody` bytes.
struct Admitted {
    std::size_t route = 0;
    std::uint64_t mostBody = 0;
    std::string caller;                  // as the limits of an address count it
    std::optional<std::string> account;  // when the head names one: its body counts against that account's share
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
    // The verdict on a head that needs no database, given at once; nothing when it names a ticket to look up, and
    // then `admit` judges it on the workers. Without it, every head goes to `admit`.
    std::function<std::optional<Verdict>(const Request& head)> admitAtOnce;
    std::function<Verdict(const Request& head)> admit;
    std::function<Reply(Request& request, const Admitted& admitted, Cut cut)> serve;
    std::function<void(const Request& request, const Reply& reply)> log;  // once a reply has left
};

// The body is framed one way only: one Content-Length (which the parser reads as digits alone), or chunks, named as
// "chunked" once and alone, and never by HTTP/1.0. A body that is compressed or in parts is taken by no call.
std::optional<Reply> CheckFraming(const Request& head);

// The body that the head declares: its Content-Length, 0 with neither length nor chunks, or nothing for chunks.
std::optional<std::uint64_t> DeclaredLength(const Request& head);

}  // namespace torvek::standin
