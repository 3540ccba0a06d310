// The server as the internet would meet it: 10,000 connections from 320 addresses, a quarter sending a request's head
// a byte a second, a quarter a head and then its body a byte a second, half sending nothing (or, in the other runs,
// all sending heads), each opened again when the server lets it go; beside them 200 devices, each at an address of its
// own, log in and call every two seconds for ten rounds. torvek-server runs in a process of its own, with the settings
// it ships with, on the loopback. The run is bounded (about 45 s) and stops by itself; it fails if a single call of a
// device is not answered 200.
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

constexpr int DEVICES = 200;
constexpr int OPENED_A_TICK = 200;  // so the peers arrive over five seconds
constexpr auto TICK = 100ms;
constexpr auto BYTE_EVERY = 1s;
constexpr auto GIVE_UP_AFTER = 10s;  // a call unanswered for this long counts as failed

constexpr char SLOW_HEAD[] =
    "POST /hosted/v1/login HTTP/1.1\r\nHost: torvek\r\nContent-Type: application/json\r\n"
    "X-Waiting: ";
// A lineup, whose call takes a body of a megabyte.
constexpr char BODY_HEAD[] =
    "POST /ktz21/api/game/lineup HTTP/1.1\r\nHost: torvek\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 4000\r\n\r\n";  // as long as a login may be

enum class Kind { Head, Body, Silent };

struct Peers {
    int opened = 0;  // all of them, the reopened included
    int letGo = 0;   // the times the server answered, refused or closed one
};

// Opens the peers over five seconds and keeps them at it until told to stop. A head peer sends the bytes of its head
// one a second, and after them one more header byte a second; a body peer sends its whole head at once and then its
// body a byte a second; a silent one sends nothing.
Peers RunPeers(int port, int count, int addresses, bool areAllHeads, const std::atomic<bool>& isDone) {
    struct Peer {
        int socket = -1;
        Kind kind;
        Steady::time_point nextByte;
        std::size_t sent = 0;
    };
    std::vector<Peer> peers(count);
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) {
        sources.push_back(LoopbackAddress(2, i % addresses));
        peers[i].kind = areAllHeads ? Kind::Head : i % 2 == 1 ? Kind::Silent : i % 4 == 0 ? Kind::Head : Kind::Body;
    }
    Peers counts;
    const auto open = [&](Peer& peer, const std::string& source) {
        peer.socket = Connect(port, source);
        peer.sent = 0;
        peer.nextByte = Steady::now();
        ++counts.opened;
        if (peer.kind == Kind::Body) {
            send(peer.socket, BODY_HEAD, sizeof BODY_HEAD - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            peer.nextByte += BYTE_EVERY;
        }
    };

    int toOpen = 0;
    while (!isDone) {
        const int openedBefore = toOpen;
        toOpen = std::min(count, toOpen + OPENED_A_TICK);
        for (int i = openedBefore; i < toOpen; ++i) open(peers[i], sources[i]);
        const auto now = Steady::now();
        for (int i = 0; i < openedBefore; ++i) {
            Peer& peer = peers[i];
            if (IsLetGo(peer.socket)) {
                close(peer.socket);
                ++counts.letGo;
                open(peer, sources[i]);
                continue;
            }
            if (peer.kind == Kind::Silent || now < peer.nextByte) continue;
            const char byte = peer.kind == Kind::Head && peer.sent < sizeof SLOW_HEAD - 1 ? SLOW_HEAD[peer.sent]
                              : peer.kind == Kind::Head                                   ? 'w'
                                                                                          : ' ';
            if (send(peer.socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) ++peer.sent;
            peer.nextByte = now + BYTE_EVERY;
        }
        std::this_thread::sleep_for(TICK);
    }
    for (const Peer& peer : peers) close(peer.socket);
    return counts;
}

// Counters: the devices' calls and those that failed, the latency of a login and of a call (p50, p99, max in
// milliseconds), the server's memory at the end of the calls and at its highest (megabytes), and the peers opened
// and let go by the server.
void SlowPeersBesideDevices(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int addresses = static_cast<int>(state.range(1));
    const bool areAllHeads = state.range(2) != 0;
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-slow-peers-" + std::to_string(getpid()));
    if (!MayOpenFiles(state, count + DEVICES + 100)) return;

    for (auto _ : state) {
        // Enough energy for every round; all else as the server ships.
        const ServerProcess server(folder, R"({"rankedEnergy":{"maximum":1000,"refillMinutes":60}})");

        std::atomic<bool> isDone = false;
        Peers peers;
        std::thread slow([&] { peers = RunPeers(server.port, count, addresses, areAllHeads, isDone); });
        std::this_thread::sleep_for(count / OPENED_A_TICK * TICK + 3s);  // all open, and the first heads begun

        // The devices arrive over one period of their calls.
        Tally tally;
        const auto begin = Steady::now();
        PlayDevices(server.port, DEVICES, begin, tally, GIVE_UP_AFTER);
        const long rss = server.Memory("VmRSS");
        const long peak = server.Memory("VmHWM");
        isDone = true;
        slow.join();

        CountDevices(state, tally, rss, peak);
        state.counters["p50_ms"] = Percentile(tally.calls, 0.50);
        state.counters["peers_opened"] = peers.opened;
        state.counters["peers_let_go"] = peers.letGo;
        if (tally.failures > 0) {
            state.SkipWithError((std::to_string(tally.failures) + " of " + std::to_string(tally.Expected(DEVICES)) +
                                 " calls failed, the first: " + tally.firstFailure + "; login p99 " +
                                 std::to_string(Percentile(tally.logins, 0.99)) + " ms, peak RSS " +
                                 std::to_string(peak / 1024) + " MB")
                                    .c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

// The first is the server's goal; the second fills every address to its cap, 240 more than the server holds open;
// the others send heads alone, a byte a second, 32 connections from each address.
BENCHMARK(SlowPeersBesideDevices)
    ->ArgNames({"peers", "addresses", "headsOnly"})
    ->Args({10'000, 320, 0})
    ->Args({10'240, 320, 0})
    ->Args({3840, 120, 1})
    ->Args({10'240, 320, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace torvek
