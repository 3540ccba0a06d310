#pragma once

// What the benches of many devices share: addresses of their own on the loopback, torvek-server in a process of its
// own, and a device that logs in and then calls every two seconds.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "online/models/DovrinUser.h"
#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/serial/Serial.h"

extern char** environ;

namespace torvek::bench {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline constexpr auto CALL_EVERY = 2s;
inline constexpr int ROUNDS = 10;  // each device's calls after its login, one every two seconds
inline constexpr char LOOPBACK[] = "127.0.0.1";

// The loopback address 127.<block>.<index / 250>.<1 + index % 250>: each index of a block an address of its own.
// Block 0 holds the server's own address, so the callers take blocks 1 and up.
inline std::string LoopbackAddress(int block, int index) {
    return "127." + std::to_string(block) + "." + std::to_string(index / 250) + "." + std::to_string(1 + index % 250);
}

// The connection then comes from that address. A bench whose callers cannot have their own addresses would measure
// the cap on one address instead, so it stops.
inline void BindTo(int socket, const std::string& address) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::fprintf(stderr, "Cannot call from %s: %s\n", address.c_str(), std::strerror(errno));
        std::abort();
    }
}

// Up to `wanted` open files, as far as the hard limit lets; a process that it starts inherits them.
inline rlim_t RaiseFileLimit(rlim_t wanted) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return 0;
    if (files.rlim_cur < wanted) {
        files.rlim_cur = std::min(wanted, files.rlim_max);
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return files.rlim_cur;
}

// Whether this process may open the files that `needed` connections take, once raised as far as it may; a run that
// may not is skipped, saying why.
inline bool MayOpenFiles(benchmark::State& state, int needed) {
    const rlim_t files = RaiseFileLimit(20'000);
    if (files >= static_cast<rlim_t>(needed)) return true;
    state.SkipWithError(
        ("needs " + std::to_string(needed) + " open files, and may have " + std::to_string(files)).c_str());
    return false;
}

inline double Millis(Steady::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

inline std::filesystem::path ServerProgram() {
    if (const char* given = std::getenv("TORVEK_LOAD_SERVER")) return given;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "torvek-server";
}

// torvek-server on a free loopback port, with its data and the given server.json in a folder of its own. Stopped with
// SIGTERM, and killed if it has not stopped in time.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& folder, const std::string& settings) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "server.json") << settings;

        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string errors = (folder / "server.err").string();
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string program = ServerProgram().string();
        const std::string data = folder.string();
        std::vector<char*> argv{
            const_cast<char*>(program.c_str()), const_cast<char*>("--port"),     const_cast<char*>("0"),
            const_cast<char*>("--data-dir"),    const_cast<char*>(data.c_str()), nullptr};
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            throw std::runtime_error("cannot start " + program);
        }

        // "Serving at http://127.0.0.1:PORT/"; a server that cannot start says why on its standard error.
        std::string line;
        char c = 0;
        while (line.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) line += c;
        close(out[0]);
        const auto colon = line.rfind(':');
        if (colon == std::string::npos) {
            Stop();
            std::ifstream said(errors);
            std::getline(said, line);
            throw std::runtime_error("the server did not start: " + line);
        }
        port = std::atoi(line.c_str() + colon + 1);
    }

    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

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

private:
    void Stop() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        int status = 0;
        for (const auto end = Steady::now() + 20s; Steady::now() < end; std::this_thread::sleep_for(50ms)) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                return;
            }
        }
        std::fprintf(stderr, "The server did not stop within 20 s of SIGTERM; killed\n");
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = 0;
    }
};

// The times of the devices' calls and logins, in milliseconds, and the calls that were not answered 200.
struct Tally {
    std::mutex lock;
    std::vector<double> calls, logins;
    int failures = 0;
    std::string firstFailure;

    void Add(std::vector<double>& into, double millis, const httplib::Result& reply) {
        const std::lock_guard guard(lock);
        into.push_back(millis);
        if (reply && reply->status == 200) return;
        if (failures++ == 0) {
            firstFailure = reply ? std::to_string(reply->status) + " " + reply->body.substr(0, 200)
                                 : httplib::to_string(reply.error());
        }
    }

    // Each device makes a login and then its calls; one that could not log in makes none.
    int Expected(int devices) const { return devices * (2 + ROUNDS); }
};

// One device from an address of its own: its logins, then a call every two seconds on its kept-alive connection, the
// usual round of a player (the account, a ranked draw, its result), for its rounds.
inline void Device(int port, const std::string& source, int index, Steady::time_point firstCall, Tally& tally,
                   Steady::duration giveUpAfter) {
    httplib::Client http(LOOPBACK, port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_connection_timeout(giveUpAfter);
    http.set_read_timeout(giveUpAfter);
    http.set_write_timeout(giveUpAfter);
    http.set_socket_options([source](int socket) { BindTo(socket, source); });
    const auto timed = [&](std::vector<double>& into, auto&& call) {
        const auto start = Steady::now();
        httplib::Result reply = call();
        tally.Add(into, Millis(Steady::now() - start), reply);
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

    std::string opponent;
    auto next = Steady::now();
    for (int round = 0; round < ROUNDS; ++round) {
        next += CALL_EVERY;
        std::this_thread::sleep_until(next);
        if (!opponent.empty()) {
            timed(tally.calls, [&] {
                return http.Post(
                    root + multiplayer::RANKED_PLAYED,
                    httplib::Params{
                        {"sessionId", ticket}, {"opponent", opponent}, {"d", "0.01"}, {"v", "0.0111111111111111"}});
            });
            opponent.clear();
        } else if (round % 3 == 0) {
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

// The devices, each from a loopback address of its own, arriving over one period of their calls from `begin`;
// returns once every one has made its calls.
// When the device of that index first calls, from `begin`: the devices come evenly over one period, not in whole
// seconds of it.
inline Steady::duration Spread(int index, int devices) {
    return std::chrono::duration_cast<Steady::duration>(CALL_EVERY) * index / devices;
}

inline void PlayDevices(int port, int devices, Steady::time_point begin, Tally& tally, Steady::duration giveUpAfter) {
    std::vector<std::thread> running;
    for (int i = 0; i < devices; ++i) {
        running.emplace_back(Device, port, LoopbackAddress(1, i), i, begin + Spread(i, devices), std::ref(tally),
                             giveUpAfter);
    }
    for (std::thread& device : running) device.join();
}

// The counters that every bench of devices gives: their calls and those that failed, the latency of a login (p50,
// p99) and of a call (p99, max) in milliseconds, and the server's memory at the end and at its highest (megabytes).
inline void CountDevices(benchmark::State& state, const Tally& tally, long rssKb, long peakKb) {
    state.counters["calls"] = static_cast<double>(tally.calls.size() + tally.logins.size());
    state.counters["failed"] = tally.failures;
    state.counters["login_p50_ms"] = Percentile(tally.logins, 0.50);
    state.counters["login_p99_ms"] = Percentile(tally.logins, 0.99);
    state.counters["p99_ms"] = Percentile(tally.calls, 0.99);
    state.counters["max_ms"] = Percentile(tally.calls, 1.0);
    state.counters["rss_mb"] = static_cast<double>(rssKb) / 1024;
    state.counters["peak_rss_mb"] = static_cast<double>(peakKb) / 1024;
}

// A non-blocking connection to the server from that address; it completes in the background.
inline int Connect(int port, const std::string& source) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        std::fprintf(stderr, "No socket: %s\n", std::strerror(errno));
        std::abort();
    }
    BindTo(socket, source);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

// Whether the server has let a connection go: answered it, refused it or hung up.
inline bool IsLetGo(int socket) {
    char byte = 0;
    const ssize_t got = recv(socket, &byte, 1, MSG_DONTWAIT);
    return got > 0 || got == 0 ||
           (errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN && errno != EINPROGRESS);
}

}  // namespace torvek::bench
