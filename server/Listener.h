#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/Admission.h"

// The server's HTTP side: a few threads, about one a core, read and write every open connection as its bytes
// come, each connection on one of them, and a small pool of workers runs the calls, which may wait on the database.
namespace torvek::standin {

struct ConnectionLimits {
    std::size_t maxConnections = 10000;         // open at once, within the process's file limit; more wait
    std::size_t connectionsFromAnAddress = 32;  // open at once from one address (an IPv6 one by its first 64 bits)
    std::chrono::seconds requestHead{10};       // for the first request's line and headers, from when the connection
                                                // is given its place; for a later one, from its first byte. One that
                                                // waits longer for a place is answered 503
    std::chrono::seconds idle{10};              // a kept-alive connection's wait for its next request
    std::chrono::seconds silence{10};           // the longest pause within a body, or while a reply is taken in
    std::size_t requestsOnAConnection = 1000;
    std::uint64_t bodyBytesHeld = 256 << 20;  // of all the bodies being read at once
    std::vector<std::string> trustedProxies;  // whose connections relay many callers, and are not capped
    std::size_t workers = 4;                  // that run the calls
    std::size_t lanes = 0;                    // threads for the connections: 0 for about one a core
    // Of all the replies' bytes that wait to be written, beyond what the kernel has taken.
    std::uint64_t replyBytesHeld = 128 << 20;
};

class Listener {
public:
    // Listens on that host and port (0 takes a free one) and serves until Stop. Throws when it cannot listen.
    Listener(const ConnectionLimits& limits, Calls calls, const std::string& host, int port);
    ~Listener();

    int Port() const;

    // Takes no more connections; closes those that wait for a request, answers what is under way, then returns.
    void Stop();

private:
    struct Running;
    std::unique_ptr<Running> running;
};

}  // namespace torvek::standin
