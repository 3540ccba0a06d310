// Kept-alive connections that wait for their next request while a burst of new ones arrives, against torvek-server
// in a process of its own, with the settings it ships with (room for 1,000 connections, 10 s of idle time). Each reply
// promised the idle ones their 10 s, so the server has no reason to close any of them within the two seconds watched.
// Bounded (a few seconds), and an error if the server closes an idle connection or leaves a new one unanswered.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/time.h>

#include "bench/server/LoadKit.h"

namespace torvek {
namespace {

using namespace bench;

constexpr int IDLE = 300;
constexpr int BURST = 300;
constexpr int EACH_ADDRESS = 30;  // within the cap on the connections of one address

// A call that needs a ticket, sent with none: answered 401 at once, and the connection kept alive.
std::string Request() {
    return "GET /" + std::string(multiplayer::ROOT) + multiplayer::ACTIVE_TOURNAMENT +
           " HTTP/1.1\r\nHost: torvek\r\n\r\n";
}

// A blocking connection from that address that has sent the request; nothing on failure.
int Ask(int port, const std::string& source) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    BindTo(socket, source);
    const timeval wait{2, 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    const std::string request = Request();
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        close(socket);
        return -1;
    }
    return socket;
}

// Whether the reply's status line came, within two seconds.
bool IsAnswered(int socket) {
    char reply[512];
    const ssize_t got = socket < 0 ? -1 : recv(socket, reply, sizeof reply, 0);
    return got > 12 && std::string(reply, 12).starts_with("HTTP/1.1 ");
}

void IdleBesideBurst(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-idle-" + std::to_string(getpid()));
    RaiseFileLimit(20'000);
    for (auto _ : state) {
        const ServerProcess server(folder, "{}");
        std::vector<int> idle, burst;
        int unanswered = 0;
        for (int i = 0; i < IDLE; ++i) {
            idle.push_back(Ask(server.port, LoopbackAddress(3, i / EACH_ADDRESS)));
            unanswered += IsAnswered(idle.back()) ? 0 : 1;
        }
        std::this_thread::sleep_for(500ms);
        for (int i = 0; i < BURST; ++i) burst.push_back(Ask(server.port, LoopbackAddress(4, i / EACH_ADDRESS)));
        for (const int socket : burst) unanswered += IsAnswered(socket) ? 0 : 1;
        std::this_thread::sleep_for(2s);

        int closed = 0;
        for (const int socket : idle) {
            char rest[512];
            ssize_t got = -1;
            if (socket >= 0) {
                while ((got = recv(socket, rest, sizeof rest, MSG_DONTWAIT)) > 0) {
                }  // what was left of the reply
            }
            closed += got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : 1;
        }
        for (const int socket : idle) close(socket);
        for (const int socket : burst) close(socket);

        state.counters["idle_closed"] = closed;
        state.counters["unanswered"] = unanswered;
        if (closed > 0 || unanswered > 0) {
            state.SkipWithError((std::to_string(closed) + " of " + std::to_string(IDLE) +
                                 " idle connections closed within 2 s of a burst, though promised 10 s; " +
                                 std::to_string(unanswered) + " of " + std::to_string(IDLE + BURST) +
                                 " requests unanswered")
                                    .c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(IdleBesideBurst)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace torvek
