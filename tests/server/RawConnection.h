#pragma once

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace torvek::test {

using namespace std::chrono_literals;

// A plain connection to the server, for peers that the HTTP client cannot play: those that never finish.
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = nullptr) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (from) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            inet_pton(AF_INET, from, &local.sin_addr);
            EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(const std::string& text) const { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }

    // True when the server closes the connection within that time; what it sends before is passed over.
    bool IsClosedWithin(std::chrono::seconds wait) const {
        const timeval limit{static_cast<time_t>(wait.count()), 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char text[4096];
        for (int reads = 0; reads < 256; ++reads) {
            const ssize_t got = recv(socket, text, sizeof text, 0);
            if (got <= 0) return got == 0 || errno == ECONNRESET;  // a reset for lines that it never read
        }
        return false;
    }

    // All that the server sends until it closes the connection, or until that time passes.
    std::string Received(std::chrono::seconds wait = 30s) const {
        const timeval limit{static_cast<time_t>(wait.count()), 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string all;
        char text[4096];
        for (ssize_t got = 0; (got = recv(socket, text, sizeof text, 0)) > 0;) all.append(text, got);
        return all;
    }

    // The status of the next whole reply (its head, and a body of its Content-Length), or 0 when the connection
    // closes or that time passes first. What follows it stays unread.
    int NextReply(std::chrono::seconds wait = 30s) {
        const timeval limit{static_cast<time_t>(wait.count()), 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        for (;;) {
            const std::size_t end = pending.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t length = pending.find("Content-Length: ");
                const std::size_t body =
                    length != std::string::npos && length < end ? std::atoll(pending.c_str() + length + 16) : 0;
                if (pending.size() >= end + 4 + body) {
                    const int status = pending.starts_with("HTTP/1.1 ") ? std::atoi(pending.c_str() + 9) : 0;
                    pending.erase(0, end + 4 + body);
                    return status;
                }
            }
            char text[4096];
            const ssize_t got = recv(socket, text, sizeof text, 0);
            if (got <= 0) return 0;
            pending.append(text, static_cast<std::size_t>(got));
        }
    }

    // Still open, with nothing sent by the server: no reply, no end.
    bool IsOpenAndQuiet() const {
        pollfd one{socket, POLLIN, 0};
        return pending.empty() && poll(&one, 1, 0) == 0;
    }

    const int socket;

private:
    std::string pending;  // received, not yet taken by NextReply
};

// The status of each reply in what a connection received.
inline std::vector<int> Statuses(const std::string& received) {
    std::vector<int> statuses;
    for (auto at = received.find("HTTP/1.1 "); at != std::string::npos; at = received.find("HTTP/1.1 ", at + 1)) {
        statuses.push_back(std::atoi(received.c_str() + at + 9));
    }
    return statuses;
}

}  // namespace torvek::test
