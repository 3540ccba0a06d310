// Devices that keep their connection open and call every two seconds, beside connections that trickle a header line
// now and then or stay silent, or that trickle a body, against torvek-server in a process of its own on the loopback.
// Each run is bounded in time and stops by itself. The devices call from addresses 127.0.1.x, the slow connections
// from 127.0.2.x, so that the server's cap on the connections of an address counts them apart.
//
// The server is the torvek-server beside this program, or the one that TORVEK_LOAD_SERVER names.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/models/DovrinUser.h"
#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/serial/Serial.h"

extern char** environ;

namespace torvek {
namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto CALL_EVERY = 2s;
constexpr auto CALLS_FOR = 20s;  // each device's calls after its login
constexpr auto SLOW_LINE_EVERY = 8s;
constexpr auto GIVE_UP_AFTER = 10s;  // a call unanswered for this long counts as failed
constexpr auto GAME_TIMEOUT = 15s;   // what the game itself waits for a call
constexpr char LOOPBACK[] = "127.0.0.1";

// One of the loopback addresses 127.0.<block>.1 to 127.0.<block>.250.
std::string LoopbackAddress(int block, int index) {
    return "127.0." + std::to_string(block) + "." + std::to_string(1 + index % 250);
}

void BindTo(int socket, const std::string& address) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, address.c_str(), &local.sin_addr);
    bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local);
}

double Millis(Steady::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

std::filesystem::path ServerProgram() {
    if (const char* given = std::getenv("TORVEK_LOAD_SERVER")) return given;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "torvek-server";
}

// torvek-server on a free loopback port, with its data in a folder of its own; stopped with SIGTERM.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = ServerProgram().string();
        const std::string data = folder.string();
        std::vector<char*> argv{
            const_cast<char*>(program.c_str()), const_cast<char*>("--port"),     const_cast<char*>("0"),
            const_cast<char*>("--data-dir"),    const_cast<char*>(data.c_str()), nullptr};
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) throw std::runtime_error("cannot start " + program);

        // "Serving at http://127.0.0.1:PORT/"
        std::string line;
        char c = 0;
        while (line.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("the server did not start: " + line);
        port = std::atoi(line.c_str() + colon + 1);
    }

    ~ServerProcess() {
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    // In kilobytes, from the kernel's own account: "VmRSS" now, "VmHWM" the highest.
    long Memory(const std::string& field) const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
        }
        return 0;
    }

    pid_t pid = 0;
    int port = 0;
};

struct Tally {
    std::mutex lock;
    std::vector<double> calls, logins;
    int failures = 0;

    void Add(std::vector<double>& into, double millis, bool isAnswered) {
        const std::lock_guard guard(lock);
        into.push_back(millis);
        failures += isAnswered ? 0 : 1;
    }
};

// One device: its logins, then a call every two seconds on its kept-alive connection until its time is up.
void Device(int port, int index, Steady::time_point firstCall, Tally& tally, Steady::duration giveUpAfter) {
    httplib::Client http(LOOPBACK, port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_connection_timeout(giveUpAfter);
    http.set_read_timeout(giveUpAfter);
    http.set_write_timeout(giveUpAfter);
    http.set_socket_options([source = LoopbackAddress(1, index)](int socket) { BindTo(socket, source); });
    const auto timed = [&](std::vector<double>& into, auto&& call) {
        const auto start = Steady::now();
        httplib::Result reply = call();
        tally.Add(into, Millis(Steady::now() - start), reply && reply->status == 200);
        return reply;
    };

    std::this_thread::sleep_until(firstCall);
    hosted::LoginRequest login;
    login.customId = "device-" + std::to_string(index) + "-" + std::to_string(getpid());
    const auto logged = timed(tally.logins, [&] {
        return http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(login), "application/json");
    });
    if (!logged || logged->status != 200) return;
    const std::string ticket = serial::FromJson<hosted::LoginResult>(logged->body).sessionTicket;
    const std::string root = std::string("/") + multiplayer::ROOT;
    char tag[16];
    std::snprintf(tag, sizeof tag, "DEV%04d", index);
    timed(tally.calls, [&] {
        return http.Post(root + multiplayer::LOGIN, httplib::Params{{"sessionId", ticket}, {"gamerTag", tag}});
    });

    // The usual round of a player: the account, a ranked draw, its result.
    std::string opponent;
    const auto end = Steady::now() + CALLS_FOR;
    for (auto next = Steady::now() + CALL_EVERY; next < end; next += CALL_EVERY) {
        std::this_thread::sleep_until(next);
        if (!opponent.empty()) {
            timed(tally.calls, [&] {
                return http.Post(
                    root + multiplayer::RANKED_PLAYED,
                    httplib::Params{
                        {"sessionId", ticket}, {"opponent", opponent}, {"d", "0.01"}, {"v", "0.0111111111111111"}});
            });
            opponent.clear();
        } else if ((next - firstCall) / CALL_EVERY % 3 == 0) {
            timed(tally.calls, [&] {
                return http.Get(root + multiplayer::ME, httplib::Headers{{"sessionId", ticket}});
            });
        } else {
            const auto drawn = timed(tally.calls, [&] {
                return http.Post(root + multiplayer::PLAY_RANKED, httplib::Params{{"sessionId", ticket}});
            });
            if (drawn && drawn->status == 200) opponent = serial::FromJson<DovrinUser>(drawn->body).gamerTag;
        }
    }
}

int Connect(int port, const std::string& source) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    BindTo(socket, source);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);  // completes in the background
    return socket;
}

enum class Slowness { Head, Body };

// Connections that hold the server's attention without ever finishing a request, from that many addresses. For a
// slow head, half send a login's first line and then one header line every eight seconds, half send nothing; for a
// slow body, each sends a login's whole head that declares a body the call takes (a megabyte), then one byte of it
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
            char byte = 0;
            const ssize_t got = recv(one.socket, &byte, 1, MSG_DONTWAIT);
            const bool isClosed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK &&
                                               errno != ENOTCONN && errno != EINPROGRESS);
            if (got > 0 || isClosed) {  // an answer, a refusal or a hang-up: the server has let it go
                close(one.socket);
                one = {Connect(port, sources[i]), one.trickles, Steady::now()};
                ++closed;
                continue;
            }
            if (!one.trickles || Steady::now() < one.nextLine) continue;
            std::string line = one.lines == 0 ? std::string("POST /hosted/v1/login HTTP/1.1\r\n")
                                              : "X-Slow-" + std::to_string(one.lines) + ": waiting\r\n";
            if (slowness == Slowness::Body) {
                line = one.lines == 0 ? "POST /hosted/v1/login HTTP/1.1\r\nContent-Type: application/json\r\n"
                                        "Content-Length: 1000000\r\n\r\n{"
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

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

// Counters: requests a second over the devices' calls, the latency of a call and of a login (p50, p99, max in
// milliseconds), the calls that failed or went unanswered for the time given, the server's memory at the end of the
// calls and at its highest (megabytes), and how often it closed a slow connection.
void RunDevices(benchmark::State& state, Slowness slowness, int slowAddresses, int maxConnections,
                Steady::duration giveUpAfter) {
    const int devices = static_cast<int>(state.range(0));
    const int slowCount = static_cast<int>(state.range(1));
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-devices-" + std::to_string(getpid()));

    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Enough energy for every round, and room for every device's account.
        std::ofstream(folder / "server.json") << R"({"rankedEnergy":{"maximum":1000,"refillMinutes":60},)"
                                              << R"("maxConnections":)" << maxConnections << ","
                                              << R"("accountsFromAnAddress":{"maximum":100000,"refillMinutes":1}})";
        const ServerProcess server(folder);

        std::atomic<bool> isDone = false;
        int slowClosed = 0;
        std::thread slow(
            [&] { slowClosed = SlowConnections(server.port, slowCount, slowness, slowAddresses, isDone); });
        std::this_thread::sleep_for(slowCount > 0 ? 1s : 0s);

        // The devices arrive over one period of their calls.
        Tally tally;
        const auto begin = Steady::now();
        std::vector<std::thread> running;
        for (int i = 0; i < devices; ++i) {
            running.emplace_back(Device, server.port, i, begin + CALL_EVERY * i / devices, std::ref(tally),
                                 giveUpAfter);
        }
        for (std::thread& device : running) device.join();
        const double seconds = Millis(Steady::now() - begin) / 1000;
        const long rss = server.Memory("VmRSS");
        const long peak = server.Memory("VmHWM");
        isDone = true;
        slow.join();

        state.counters["devices"] = devices;
        state.counters["slow"] = slowCount;
        state.counters["calls"] = static_cast<double>(tally.calls.size() + tally.logins.size());
        state.counters["failed"] = tally.failures;
        state.counters["rps"] = static_cast<double>(tally.calls.size() + tally.logins.size()) / seconds;
        state.counters["p50_ms"] = Percentile(tally.calls, 0.50);
        state.counters["p99_ms"] = Percentile(tally.calls, 0.99);
        state.counters["max_ms"] = Percentile(tally.calls, 1.0);
        state.counters["login_p50_ms"] = Percentile(tally.logins, 0.50);
        state.counters["login_p99_ms"] = Percentile(tally.logins, 0.99);
        state.counters["login_max_ms"] = Percentile(tally.logins, 1.0);
        state.counters["rss_mb"] = static_cast<double>(rss) / 1024;
        state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
        state.counters["slow_closed"] = slowClosed;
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
