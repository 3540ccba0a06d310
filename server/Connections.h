#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <set>

#include <httplib.h>

// How the stand-in holds its connections: a thread for each open one, from a pool that grows as devices arrive and
// shrinks when they leave, and deadlines that free a thread from a peer that never finishes its request.
namespace torvek::standin {

struct ConnectionLimits {
    std::size_t maxConnections = 1000;     // served at once; more wait for a place
    std::chrono::seconds requestHead{10};  // for a request's line and headers, from the connection's opening or the
                                           // request's first byte; for its body, that again and a second for each
                                           // 32 KiB
    std::chrono::seconds idle{10};         // a kept-alive connection's wait for its next request
    std::chrono::seconds silence{10};      // the longest pause within a body, or while a reply is taken in
    std::size_t requestsOnAConnection = 1000;
};

// The server of the library, with connections served as above.
class HttpServer : public httplib::Server {
public:
    explicit HttpServer(const ConnectionLimits& limits);

    // Ends the waits of every open connection: idle ones close at once, and requests under way are answered. Call
    // it after stop().
    void CloseConnections();

private:
    bool process_and_close_socket(socket_t socket) override;
    std::uint64_t BodyBytes(const httplib::Request& request) const;
    bool Open(socket_t socket);
    void Close(socket_t socket);

    ConnectionLimits limits;
    std::mutex lock;  // of the two below
    std::set<socket_t> open;
    bool isClosing = false;
};

}  // namespace torvek::standin
