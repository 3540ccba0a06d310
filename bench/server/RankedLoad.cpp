/*
 * Measures how long ranked draws and reports take when many clients play against one StandInServer
 * at the same time. For each run the benchmark starts a server on an emptied data folder, gives
 * every client a thread, and joins them all before it merges and sorts their times. Each thread
 * logs in, then alternates a draw with a report naming the opponent drawn. A thread writes times
 * to a vector of its own, while the atomic failure count is shared by all of them.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include "bench/FreshProcess.h"
#include "bench/server/LoadKit.h"
#include "online/models/DovrinUser.h"
#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/Resources.h"
#include "platform/serial/Serial.h"
#include "server/StandInServer.h"

namespace torvek {
namespace {

// Also the first value of rankedEnergy below, so the two change together. A client makes up to two
// timed calls a game, 50 in all.
constexpr int GAMES_A_CLIENT = 25;

// One device playing ranked games one after the other: the draw, then the report. Each call's time is kept. Each
// device calls from an address of its own, as devices do, so that the cap on the connections of one address does not
// count them together.
void PlayRankedGames(int port, int client, std::vector<double>& latencies, std::atomic<int>& failures) {
    httplib::Client http(bench::LOOPBACK, port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    // The capture holds its own copy of the address, since the client runs this callback later,
    // whenever it opens a socket.
    http.set_socket_options(
        [source = bench::LoopbackAddress(1, client)](int socket) { bench::BindTo(socket, source); });
    const auto timed = [&](auto&& call) {
        const auto start = std::chrono::steady_clock::now();
        httplib::Result reply = call();
        // No lock is needed: this vector belongs to one thread until the join.
        latencies.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!reply || reply->status != 200) {
            // The first few say why.
            if (failures++ < 3) {
                // Status 0 stands for a call that got no reply at all.
                std::fprintf(stderr, "%d %s\n", reply ? reply->status : 0,
                             reply ? reply->body.c_str() : httplib::to_string(reply.error()).c_str());
            }
        }
        return reply;
    };

    hosted::LoginRequest login;
    login.customId = "load-" + std::to_string(client) + "-" + std::to_string(getpid());
    // Neither login goes through timed, so the percentiles cover only draws and reports.
    const auto logged = http.Post("/hosted/v1/login", serial::ToJson(login), "application/json");
    if (!logged || logged->status != 200) {
        // Counts all 50 calls this client will not make, which keeps the failures in step with the
        // total in the error message.
        failures += GAMES_A_CLIENT * 2;
        return;
    }
    const std::string ticket = serial::FromJson<hosted::LoginResult>(logged->body).sessionTicket;
    const std::string root = std::string("/") + multiplayer::ROOT;
    char tag[16];
    std::snprintf(tag, sizeof tag, "LOAD%03d", client);
    http.Post(root + multiplayer::LOGIN, httplib::Params{{"sessionId", ticket}, {"gamerTag", tag}});

    for (int game = 0; game < GAMES_A_CLIENT; ++game) {
        const auto drawn = timed([&] {
            return http.Post(root + multiplayer::PLAY_RANKED, httplib::Params{{"sessionId", ticket}});
        });
        // Without a draw there is no opponent to report, so the game ends with one failure and no
        // second call.
        if (!drawn || drawn->status != 200) continue;
        const std::string opponent = serial::FromJson<DovrinUser>(drawn->body).gamerTag;
        timed([&] {
            return http.Post(
                root + multiplayer::RANKED_PLAYED,
                httplib::Params{
                    {"sessionId", ticket}, {"opponent", opponent}, {"d", "0.01"}, {"v", "0.0111111111111111"}});
        });
    }
}

// Many devices at once against one server on the loopback, its database on disk. Counters: the calls that failed
// and the latency percentiles of a call, in milliseconds. A run in which a call fails is an error.
void RankedGamesAtOnce(benchmark::State& state) {
    const bench::FreshProcess process;
    Resources::SetSport("basketball");
    const int clients = static_cast<int>(state.range(0));
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-load-" + std::to_string(getpid()));

    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        StandInServer::Options options;
        options.dataFolder = folder;
        options.seed = 1;
        options.settings.rankedEnergy = {GAMES_A_CLIENT, 60};
        const StandInServer server(options);

        // Sized before any thread starts and not resized later, because each thread holds a
        // reference to its element.
        std::vector<std::vector<double>> latencies(clients);
        std::atomic<int> failures = 0;
        std::vector<std::thread> devices;
        for (int client = 0; client < clients; ++client) {
            devices.emplace_back(PlayRankedGames, server.Port(), client, std::ref(latencies[client]),
                                 std::ref(failures));
        }
        for (std::thread& device : devices) device.join();

        std::vector<double> all;
        for (const auto& own : latencies) all.insert(all.end(), own.begin(), own.end());
        std::ranges::sort(all);
        const auto percentile = [&](double p) {
            // With 3,200 times, p50 reads index 1,600; the min keeps the index within the vector.
            return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(p * all.size()))];
        };
        state.counters["calls"] = static_cast<double>(all.size());
        state.counters["failures"] = failures.load();
        state.counters["p50_ms"] = percentile(0.50);
        state.counters["p99_ms"] = percentile(0.99);
        state.counters["max_ms"] = all.empty() ? 0.0 : all.back();
        if (failures > 0) {
            state.SkipWithError((std::to_string(failures.load()) + " of " +
                                 std::to_string(clients * GAMES_A_CLIENT * 2) + " calls failed")
                                    .c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

// The calls run on other threads, so wall time is measured rather than the main thread's CPU time.
BENCHMARK(RankedGamesAtOnce)->Arg(64)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace torvek
