#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <httplib.h>

// How the stand-in holds its connections: a thread for each open one, from a pool that grows as devices arrive and
// shrinks when they leave, and deadlines that free a thread from a peer that never finishes its request.
namespace torvek::standin {

struct ConnectionLimits {
    std::size_t maxConnections = 1000;          // served at once; more wait for a place
    std::size_t connectionsFromAnAddress = 32;  // open at once from one address (an IPv6 one by its first 64 bits)
    std::chrono::seconds requestHead{10};       // for a request's line and headers, from the connection's opening
                                                // (its wait for a thread included) or the request's first byte
    std::chrono::seconds idle{10};              // a kept-alive connection's wait for its next request
    std::chrono::seconds silence{10};           // the longest pause within a body, or while a reply is taken in
    std::size_t requestsOnAConnection = 1000;
    std::uint64_t bodyBytesHeld = 256 << 20;  // of all the bodies being read at once, beyond the first 64 KiB of each
    std::vector<std::string> trustedProxies;  // whose connections relay many callers, and are not capped
};

// The server of the library, with connections served as above. Each request's head is read whole and checked
// before the library parses it; a route then admits its body or refuses it before a byte of it is read.
class HttpServer : public httplib::Server {
public:
    // The longest body that the route of this request takes, or nothing when the request is refused: the
    // response then holds the refusal, and the connection closes after it.
    using Admission = std::function<std::optional<std::uint64_t>(const httplib::Request&, httplib::Response&)>;

    HttpServer(const ConnectionLimits& limits, Admission admission);

    // Ends the waits of every open connection: idle ones close at once, and requests under way are answered. Call
    // it after stop().
    void CloseConnections();

    // The body that the request declares: its Content-Length, or nothing when it comes in chunks.
    static std::optional<std::uint64_t> DeclaredBody(const httplib::Request& request);

    // Counts bytes of a body as held until Release; false, counting nothing, when all bodies together would hold
    // more than they may.
    bool Hold(std::size_t bytes);
    void Release(std::size_t bytes);

    // Why the body of this thread's request could not be read whole: 408 when it came too slowly, 503 when the
    // server is stopping, 400 when the peer ended it.
    int CutShortStatus();

    // The connection of this thread's request closes once its reply is sent: the rest of its body was not read.
    static void CloseAfterReply(httplib::Response& response);

private:
    enum class Opening { Open, TooMany, Closing };

    bool process_and_close_socket(socket_t socket) override;
    Opening Open(socket_t socket, const std::optional<std::string>& address);
    void Close(socket_t socket, const std::optional<std::string>& address);

    ConnectionLimits limits;
    Admission admission;
    std::atomic<std::uint64_t> held = 0;
    std::atomic<std::ptrdiff_t> waiting = 0;  // connections queued for a thread that no idle thread will take
    std::mutex lock;                          // of the three below
    std::set<socket_t> open;
    std::map<std::string, std::size_t> openFromAddress;
    bool isClosing = false;
};

}  // namespace torvek::standin
