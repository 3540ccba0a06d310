// The server's workers kept busy: connections from many addresses, each with a few requests in flight for a call
// that a worker answers (a multiplayer call with no ticket, refused 401 once the database has been asked), sending
// another as each is answered and opened again when the server lets one go; beside them 200 devices, each at an
// address of its own, log in and call every two seconds for ten rounds. torvek-server runs in a process of its own,
// with the settings it ships with, on the loopback. The run is bounded (about 35 s) and stops by itself; it fails if
// a single call of a device is not answered 200.
//
// The server is the torvek-server beside this program, or the one that TORVEK_LOAD_SERVER names.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <poll.h>

#include "bench/server/LoadKit.h"

namespace torvek {
namespace {

using namespace bench;

constexpr int DEVICES = 200;
constexpr int OPENED_A_TICK = 500;
constexpr auto GIVE_UP_AFTER = 10s;  // a call unanswered for this long counts as failed
constexpr auto POLL_WAIT = std::chrono::milliseconds(20);

struct Busy {
    long answered = 0;  // replies to the busy callers
    int opened = 0;     // connections, the reopened included
};

// Keeps each connection at `inFlight` requests until told to stop.
Busy RunBusyCallers(int port, int count, int addresses, int inFlight, const std::atomic<bool>& isDone) {
    const std::string request =
        "GET /" + std::string(multiplayer::ROOT) + multiplayer::ACTIVE_TOURNAMENT + " HTTP/1.1\r\nHost: torvek\r\n\r\n";
    struct Caller {
        std::string source;
        std::string tail;  // the last bytes received, for an end of a head split between two reads
        bool hasSent = false;
    };
    std::vector<Caller> callers(count);
    std::vector<pollfd> polled(count);
    Busy busy;
    const auto open = [&](int i) {
        polled[i] = {Connect(port, callers[i].source), POLLOUT, 0};
        callers[i].hasSent = false;
        callers[i].tail.clear();
        ++busy.opened;
    };
    const auto sendRequests = [&](int i, int howMany) {
        for (int n = 0; n < howMany; ++n) send(polled[i].fd, request.data(), request.size(), MSG_NOSIGNAL);
    };
    for (int i = 0; i < count; ++i) callers[i].source = LoopbackAddress(2, i % addresses);

    int toOpen = 0;
    while (!isDone) {
        for (const int end = std::min(count, toOpen + OPENED_A_TICK); toOpen < end; ++toOpen) open(toOpen);
        if (poll(polled.data(), static_cast<nfds_t>(toOpen), static_cast<int>(POLL_WAIT.count())) <= 0) continue;
        for (int i = 0; i < toOpen; ++i) {
            pollfd& each = polled[i];
            if (each.revents == 0) continue;
            Caller& caller = callers[i];
            if (!caller.hasSent && (each.revents & POLLOUT)) {
                caller.hasSent = true;
                each.events = POLLIN;
                sendRequests(i, inFlight);
                continue;
            }
            char text[16384];
            const ssize_t got = recv(each.fd, text, sizeof text, MSG_DONTWAIT);
            if (got <= 0) {
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
                close(each.fd);
                open(i);
                continue;
            }
            std::string seen = caller.tail + std::string(text, static_cast<std::size_t>(got));
            int replies = 0;
            for (auto at = seen.find("\r\n\r\n"); at != std::string::npos; at = seen.find("\r\n\r\n", at + 4)) {
                ++replies;
            }
            caller.tail = seen.substr(seen.size() - std::min<std::size_t>(seen.size(), 3));
            busy.answered += replies;
            sendRequests(i, replies);
        }
    }
    for (int i = 0; i < toOpen; ++i) close(polled[i].fd);
    return busy;
}

// Counters: the devices' calls and those that failed, the latency of a login and of a call (p50, p99, max in
// milliseconds), the server's memory at the end of the calls and at its highest (megabytes), and the busy callers'
// replies a second and connections opened.
void BusyWorkersBesideDevices(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int addresses = static_cast<int>(state.range(1));
    const int inFlight = static_cast<int>(state.range(2));
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-busy-workers-" + std::to_string(getpid()));
    if (!MayOpenFiles(state, count + DEVICES + 100)) return;

    for (auto _ : state) {
        const ServerProcess server(folder, R"({"rankedEnergy":{"maximum":1000,"refillMinutes":60}})");
        std::atomic<bool> isDone = false;
        Busy busy;
        std::thread callers([&] { busy = RunBusyCallers(server.port, count, addresses, inFlight, isDone); });
        std::this_thread::sleep_for(3s);  // all open, and the workers busy

        Tally tally;
        const auto begin = Steady::now();
        PlayDevices(server.port, DEVICES, begin, tally, GIVE_UP_AFTER);
        const double seconds = std::chrono::duration<double>(Steady::now() - begin).count();
        const long rss = server.Memory("VmRSS");
        const long peak = server.Memory("VmHWM");
        isDone = true;
        callers.join();

        CountDevices(state, tally, rss, peak);
        state.counters["p50_ms"] = Percentile(tally.calls, 0.50);
        state.counters["busy_per_s"] = static_cast<double>(busy.answered) / seconds;
        state.counters["busy_opened"] = busy.opened;
        if (tally.failures > 0) {
            state.SkipWithError((std::to_string(tally.failures) + " of " + std::to_string(tally.Expected(DEVICES)) +
                                 " calls failed, the first: " + tally.firstFailure + "; login p99 " +
                                 std::to_string(Percentile(tally.logins, 0.99)) + " ms")
                                    .c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

// 10,000 connections from 320 addresses with one request in flight each, and 2,000 from 63 with four.
BENCHMARK(BusyWorkersBesideDevices)
    ->ArgNames({"callers", "addresses", "inFlight"})
    ->Args({10'000, 320, 1})
    ->Args({2'000, 63, 4})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace torvek
