// Devices that keep their connection open and call every two seconds, beside connections that trickle a header line
// now and then or stay silent, or that trickle a body, against torvek-server in a process of its own on the loopback.
// Each run is bounded in time and stops by itself. Each device calls from an address of its own in 127.1.x.y, the
// slow connections from 127.2.x.y, so that the server's cap on the connections of an address counts them apart.
//
// The server is the torvek-server beside this program, or the one that TORVEK_LOAD_SERVER names.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/server/LoadKit.h"

namespace torvek {
namespace {

using namespace bench;

constexpr auto SLOW_LINE_EVERY = 8s;
constexpr auto GIVE_UP_AFTER = 10s;  // a call unanswered for this long counts as failed
constexpr auto GAME_TIMEOUT = 15s;   // what the game itself waits for a call

enum class Slowness { Head, Body };

// Connections that hold the server's attention without ever finishing a request, from that many addresses. For a
// slow head, half send a login's first line and then one header line every eight seconds, half send nothing; for a
// slow body, each sends a lineup's whole head that declares a body the call takes (a megabyte), then one byte of it
// every eight seconds. One that the server closes is opened again at once. Returns how many times the server closed
// one.
int SlowConnections(int port, int count, Slowness slowness, int addresses, const std::atomic<bool>& isDone) {
    struct Slow {
        int socket;
        bool trickles;
        Steady::time_point nextLine;
        int lines = 0;
    };
    std::vector<Slow> slow;
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) {
        sources.push_back(LoopbackAddress(2, i % addresses));
        slow.push_back({Connect(port, sources.back()), slowness == Slowness::Body || i % 2 == 0, Steady::now()});
    }
    int closed = 0;
    while (!isDone) {
        for (std::size_t i = 0; i < slow.size(); ++i) {
            Slow& one = slow[i];
            if (IsLetGo(one.socket)) {
                close(one.socket);
                one = {Connect(port, sources[i]), one.trickles, Steady::now()};
                ++closed;
                continue;
            }
            if (!one.trickles || Steady::now() < one.nextLine) continue;
            std::string line = one.lines == 0 ? std::string("POST /hosted/v1/login HTTP/1.1\r\n")
                                              : "X-Slow-" + std::to_string(one.lines) + ": waiting\r\n";
            if (slowness == Slowness::Body) {
                line = one.lines == 0 ? "POST /ktz21/api/game/lineup HTTP/1.1\r\n"
                                        "Content-Type: application/x-www-form-urlencoded\r\n"
                                        "Content-Length: 1000000\r\n\r\nt"
                                      : " ";
            }
            send(one.socket, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            ++one.lines;
            one.nextLine = Steady::now() + SLOW_LINE_EVERY;
        }
        std::this_thread::sleep_for(100ms);
    }
    for (const Slow& one : slow) close(one.socket);
    return closed;
}

// Counters: requests a second over the devices' calls, the latency of a call and of a login (p50, p99, max in
// milliseconds), the calls that failed or went unanswered for the time given, the server's memory at the end of the
// calls and at its highest (megabytes), and how often it closed a slow connection.
void RunDevices(benchmark::State& state, Slowness slowness, int slowAddresses, int maxConnections,
                Steady::duration giveUpAfter) {
    const int devices = static_cast<int>(state.range(0));
    const int slowCount = static_cast<int>(state.range(1));
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-devices-" + std::to_string(getpid()));
    RaiseFileLimit(20'000);

    for (auto _ : state) {
        // Enough energy for every round.
        const ServerProcess server(folder, R"({"rankedEnergy":{"maximum":1000,"refillMinutes":60},"maxConnections":)" +
                                               std::to_string(maxConnections) + "}");

        std::atomic<bool> isDone = false;
        int slowClosed = 0;
        std::thread slow(
            [&] { slowClosed = SlowConnections(server.port, slowCount, slowness, slowAddresses, isDone); });
        std::this_thread::sleep_for(slowCount > 0 ? 1s : 0s);

        // The devices arrive over one period of their calls.
        Tally tally;
        const auto begin = Steady::now();
        PlayDevices(server.port, devices, begin, tally, giveUpAfter);
        const double seconds = Millis(Steady::now() - begin) / 1000;
        const long rss = server.Memory("VmRSS");
        const long peak = server.Memory("VmHWM");
        isDone = true;
        slow.join();

        state.counters["devices"] = devices;
        state.counters["slow"] = slowCount;
        CountDevices(state, tally, rss, peak);
        state.counters["rps"] = static_cast<double>(tally.calls.size() + tally.logins.size()) / seconds;
        state.counters["p50_ms"] = Percentile(tally.calls, 0.50);
        state.counters["login_max_ms"] = Percentile(tally.logins, 1.0);
        state.counters["slow_closed"] = slowClosed;
        if (tally.failures > 0) {
            state.SkipWithError((std::to_string(tally.failures) + " of " + std::to_string(tally.Expected(devices)) +
                                 " calls failed, the first: " + tally.firstFailure)
                                    .c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

// Slow heads, each from an address of its own.
void DevicesCallingEveryTwoSeconds(benchmark::State& state) {
    RunDevices(state, Slowness::Head, static_cast<int>(state.range(1)) + 1, 1000, GIVE_UP_AFTER);
}

BENCHMARK(DevicesCallingEveryTwoSeconds)
    ->ArgNames({"devices", "slow"})
    ->Args({64, 0})
    ->Args({200, 0})
    ->Args({64, 150})
    ->Args({200, 150})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// Slow bodies from one address or spread over many (twelve connections each at most, within the cap on an
// address, so that only the bodies' deadlines free the threads), beside devices that wait as long as the game does.
void DevicesBesideSlowBodies(benchmark::State& state) {
    RunDevices(state, Slowness::Body, static_cast<int>(state.range(3)), static_cast<int>(state.range(2)), GAME_TIMEOUT);
}

BENCHMARK(DevicesBesideSlowBodies)
    ->ArgNames({"devices", "slow", "maxConnections", "addresses"})
    ->Args({60, 50, 50, 1})
    ->Args({60, 50, 50, 5})
    ->Args({60, 1200, 1000, 1})
    ->Args({60, 1200, 1000, 100})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace torvek
