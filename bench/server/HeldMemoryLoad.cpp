// Peers that make the server hold memory for them, beside 200 devices that log in and call every two seconds from
// addresses of their own, while another account uploads 16 MiB. In one run 10,000 connections from 320 addresses send
// heads that declare the largest body of a call (in lengths and in chunks, some asking to be told to continue) and
// never send it; in the others they ask for the largest reply that an account can have (its user data, every key and
// every value of the longest, and in the last run each byte of them one that JSON writes six-fold), again behind
// it, and never read. Each is opened again when the server lets it go. torvek-server runs in
// a process of its own, with the settings it ships with, on the loopback. A run is bounded (about a minute) and
// stops by itself; it fails if a single call of a device is not answered 200, if the upload fails, or if the server
// passes 3 GB, where the run stops before the machine runs short.
//
// The server is the torvek-server beside this program, or the one that TORVEK_LOAD_SERVER names.
#include <atomic>
#include <memory>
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
constexpr int OPENED_A_TICK = 200;  // so the peers arrive over five seconds
constexpr auto TICK = 100ms;
constexpr auto GIVE_UP_AFTER = 10s;  // a call unanswered for this long counts as failed
constexpr int ADDRESSES_AN_ACCOUNT = 10;
constexpr int KEYS = 100;            // the most that an account keeps
constexpr int KEYS_A_CALL = 25;      // of the 32 that one call may set
constexpr std::size_t VALUE = 4096;  // the longest value
constexpr long MEMORY_GUARD_KB = 3L << 20;
constexpr std::size_t UPLOAD = 16 << 20;

enum class Kind { SilentBodies, UnreadReplies };

const std::string ROOT = "/" + std::string(multiplayer::ROOT);

// The heads of the silent bodies, each the largest that its call takes, with that ticket where the call needs one.
std::vector<std::string> SilentHeads(const std::string& ticket) {
    const std::string json = "Content-Type: application/json\r\n";
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string ticketed = std::string(hosted::TICKET_HEADER) + ": " + ticket + "\r\n";
    const std::string chunks = "Transfer-Encoding: chunked\r\n";
    const std::string expect = "Expect: 100-continue\r\n";
    const auto post = [](const std::string& path) { return "POST " + path + " HTTP/1.1\r\nHost: torvek\r\n"; };
    const std::string login = post("/" + std::string(hosted::LOGIN.path)) + json;
    const std::string lineup = post(ROOT + multiplayer::LINEUP) + form;
    const std::string userData = post("/" + std::string(hosted::UPDATE_USER_DATA.path)) + json + ticketed;
    const std::string upload = "PUT /hosted/v1/files/upload?token=t HTTP/1.1\r\nHost: torvek\r\n" + ticketed;
    const std::string push = post("/" + std::string(hosted::REGISTER_FOR_PUSH.path)) + json + ticketed;
    return {
        login + "Content-Length: 4096\r\n" + expect + "\r\n",
        login + chunks + "\r\n",
        lineup + "Content-Length: 1048576\r\n\r\n",
        lineup + chunks + expect + "\r\n",
        userData + "Content-Length: 1048576\r\n" + expect + "\r\n",
        upload + "Content-Length: 16777216\r\n" + expect + "\r\n",
        upload + chunks + "\r\n",
        push + "Content-Length: 65536\r\n\r\n",
    };
}

std::string UserDataRequest(const std::string& ticket) {
    return "POST /" + std::string(hosted::GET_USER_DATA.path) + " HTTP/1.1\r\nHost: torvek\r\n" +
           std::string(hosted::TICKET_HEADER) + ": " + ticket +
           "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}";
}

std::unique_ptr<httplib::Client> ClientAt(int port, const std::string& source) {
    auto http = std::make_unique<httplib::Client>(LOOPBACK, port);
    http->set_keep_alive(true);
    http->set_connection_timeout(30s);
    http->set_read_timeout(60s);
    http->set_write_timeout(60s);
    http->set_socket_options([source](int socket) { BindTo(socket, source); });
    return http;
}

std::string LoginFrom(httplib::Client& http, const std::string& customId) {
    hosted::LoginRequest login;
    login.customId = customId;
    const auto reply = http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(login), "application/json");
    if (!reply || reply->status != 200) throw std::runtime_error("a peer cannot log in");
    return serial::FromJson<hosted::LoginResult>(reply->body).sessionTicket;
}

// One account for every ten addresses, its user data the largest that an account may keep: every key, every value
// of the longest, and with `isEscaped` each byte of it one that JSON escapes (six bytes in the reply). Returns a ticket
// for each address, logged in from it, and the length of the reply to the user data.
std::vector<std::string> PeerAccounts(int port, int addresses, bool isEscaped, std::size_t& replyBytes) {
    std::vector<std::string> tickets;
    const std::string value(VALUE, isEscaped ? '\x01' : 'v');
    for (int address = 0; address < addresses; ++address) {
        const auto http = ClientAt(port, LoopbackAddress(2, address));
        const std::string account = "peer-" + std::to_string(address / ADDRESSES_AN_ACCOUNT);
        tickets.push_back(LoginFrom(*http, account));
        if (address % ADDRESSES_AN_ACCOUNT != 0) continue;
        for (int first = 0; first < KEYS; first += KEYS_A_CALL) {
            hosted::DataValues values;
            for (int key = first; key < first + KEYS_A_CALL; ++key) values.data["key-" + std::to_string(key)] = value;
            const auto set =
                http->Post("/" + std::string(hosted::UPDATE_USER_DATA.path), {{hosted::TICKET_HEADER, tickets.back()}},
                           serial::ToJson(values), "application/json");
            if (!set || set->status != 200) throw std::runtime_error("a peer's user data is refused");
        }
        const auto read = http->Post("/" + std::string(hosted::GET_USER_DATA.path),
                                     {{hosted::TICKET_HEADER, tickets.back()}}, "{}", "application/json");
        if (!read || read->status != 200) throw std::runtime_error("a peer's user data cannot be read");
        replyBytes = read->body.size();
    }
    return tickets;
}

struct Peers {
    int opened = 0;  // all of them, the reopened included
    int letGo = 0;   // the times the server cut one off, or closed it
};

// Opens the peers over five seconds and keeps them at it until told to stop. A silent body's peer sends its head
// and then nothing, and reads what it is told; an unread reply's peer asks for the user data through a small receive
// buffer, asks again once the first reply has begun, and reads nothing.
Peers RunPeers(int port, Kind kind, int count, int addresses, const std::vector<std::string>& tickets,
               const std::atomic<bool>& isDone) {
    enum class Step { ToAsk, Asked, Done };
    struct Peer {
        int socket = -1;
        Step step = Step::ToAsk;
    };
    std::vector<Peer> peers(count);
    std::vector<std::string> sources, requests;
    for (int i = 0; i < count; ++i) {
        const int address = i % addresses;
        sources.push_back(LoopbackAddress(2, address));
        if (kind == Kind::SilentBodies) {
            const auto heads = SilentHeads(tickets[address]);
            requests.push_back(heads[static_cast<std::size_t>(i / addresses) % heads.size()]);
        } else {
            requests.push_back(UserDataRequest(tickets[address]));
        }
    }
    Peers counts;
    const auto open = [&](Peer& peer, int i) {
        peer.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (peer.socket < 0) {
            std::fprintf(stderr, "No socket: %s\n", std::strerror(errno));
            std::abort();
        }
        if (kind == Kind::UnreadReplies) {
            // Before the connection is made, so that the window it offers is small from the start.
            const int small = 2048;
            setsockopt(peer.socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        BindTo(peer.socket, sources[i]);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
        connect(peer.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        peer.step = Step::ToAsk;
        ++counts.opened;
    };
    const auto isReady = [](int socket, short events) {
        pollfd one{socket, events, 0};
        return poll(&one, 1, 0) == 1 && (one.revents & events) != 0;
    };
    const auto ask = [&](const Peer& peer, int i) {
        return ::send(peer.socket, requests[i].data(), requests[i].size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0;
    };

    int toOpen = 0;
    std::vector<char> scrap(1 << 16);
    while (!isDone) {
        const int openedBefore = toOpen;
        toOpen = std::min(count, toOpen + OPENED_A_TICK);
        for (int i = openedBefore; i < toOpen; ++i) open(peers[i], i);
        for (int i = 0; i < openedBefore; ++i) {
            Peer& peer = peers[i];
            bool isLetGo = false;
            if (kind == Kind::SilentBodies) {
                const ssize_t got = recv(peer.socket, scrap.data(), scrap.size(), MSG_DONTWAIT);
                isLetGo = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN &&
                                       errno != EINPROGRESS);
            } else {
                pollfd one{peer.socket, 0, 0};  // hang-ups and errors alone: it reads nothing
                isLetGo = poll(&one, 1, 0) == 1 && (one.revents & (POLLHUP | POLLERR)) != 0;
            }
            if (isLetGo) {
                close(peer.socket);
                ++counts.letGo;
                open(peer, i);
                continue;
            }
            // The request goes once the connection is made; an unread reply's peer asks again once its reply has
            // begun, so that the next request waits unread behind it.
            if (peer.step == Step::ToAsk && isReady(peer.socket, POLLOUT) && ask(peer, i)) {
                peer.step = kind == Kind::SilentBodies ? Step::Done : Step::Asked;
            } else if (peer.step == Step::Asked && isReady(peer.socket, POLLIN) && ask(peer, i)) {
                peer.step = Step::Done;
            }
        }
        std::this_thread::sleep_for(TICK);
    }
    for (const Peer& peer : peers) close(peer.socket);
    return counts;
}

// Another account's upload of 16 MiB from an address of its own, as the game makes it: the address, the bytes, the
// finish. Its time in seconds, or a negative one when a step failed.
double Upload(int port) {
    const auto http = ClientAt(port, LoopbackAddress(3, 1));
    const auto start = Steady::now();
    hosted::LoginRequest login;
    login.customId = "uploader";
    const auto logged = http->Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(login), "application/json");
    if (!logged || logged->status != 200) return -1;
    const auto result = serial::FromJson<hosted::LoginResult>(logged->body);
    const httplib::Headers ticket{{hosted::TICKET_HEADER, result.sessionTicket}};
    const std::string file = serial::ToJson(hosted::UploadRequest{result.entity, "career.json"});
    const auto begun = http->Post("/" + std::string(hosted::INITIATE_UPLOAD.path), ticket, file, "application/json");
    if (!begun || begun->status != 200) return -2;
    const auto addresses = serial::FromJson<hosted::UploadAddresses>(begun->body);
    if (addresses.uploadUrls.empty()) return -2;
    const auto put = http->Put("/" + addresses.uploadUrls[0], ticket, std::string(UPLOAD, 'c'), "application/json");
    if (!put || put->status != 200) return -3;
    const auto finished = http->Post("/" + std::string(hosted::FINALIZE_UPLOAD.path), ticket, file, "application/json");
    if (!finished || finished->status != 200) return -4;
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// Counters: the devices' calls and those that failed, the latency of a login and of a call (p50, p99, max in
// milliseconds), the server's memory at the end of the calls and at its highest (megabytes), the upload's time in
// seconds (negative: the step that failed), the peers opened and let go by the server, and the length of the reply
// that the unread peers ask for.
void PeersThatHoldMemory(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const int addresses = static_cast<int>(state.range(2));
    const bool isEscaped = state.range(3) != 0;
    const auto folder = std::filesystem::temp_directory_path() / ("torvek-held-memory-" + std::to_string(getpid()));
    if (!MayOpenFiles(state, count + DEVICES + 100)) return;

    for (auto _ : state) {
        // Enough energy for every round; all else as the server ships.
        ServerProcess server(folder, R"({"rankedEnergy":{"maximum":1000,"refillMinutes":60}})");
        std::size_t replyBytes = 0;
        const auto tickets = PeerAccounts(server.port, addresses, isEscaped, replyBytes);

        std::atomic<bool> isDone = false, isPastGuard = false;
        std::thread guard([&] {
            while (!isDone) {
                if (server.Memory("VmRSS") > MEMORY_GUARD_KB) {
                    isPastGuard = true;
                    isDone = true;
                }
                std::this_thread::sleep_for(TICK);
            }
        });
        Peers peers;
        std::thread holding([&] { peers = RunPeers(server.port, kind, count, addresses, tickets, isDone); });
        std::this_thread::sleep_for(count / OPENED_A_TICK * TICK + 3s);  // all open, and at it

        // The devices arrive over one period of their calls, and the upload with them.
        Tally tally;
        const auto begin = Steady::now();
        double uploadSeconds = 0;
        std::thread upload([&] { uploadSeconds = Upload(server.port); });
        PlayDevices(server.port, DEVICES, begin, tally, GIVE_UP_AFTER);
        upload.join();
        const long rss = server.Memory("VmRSS");
        const long peak = server.Memory("VmHWM");
        isDone = true;
        holding.join();
        guard.join();

        CountDevices(state, tally, rss, peak);
        state.counters["upload_s"] = uploadSeconds;
        state.counters["peers_opened"] = peers.opened;
        state.counters["peers_let_go"] = peers.letGo;
        state.counters["reply_bytes"] = static_cast<double>(replyBytes);
        std::string fault;
        if (isPastGuard) fault = "the server passed " + std::to_string(MEMORY_GUARD_KB >> 20) + " GB; ";
        if (uploadSeconds < 0) fault += "the upload failed at step " + std::to_string(-uploadSeconds) + "; ";
        if (tally.failures > 0) {
            fault += std::to_string(tally.failures) + " of " + std::to_string(tally.Expected(DEVICES)) +
                     " calls failed, the first: " + tally.firstFailure + "; ";
        }
        if (!fault.empty()) {
            state.SkipWithError((fault + "login p99 " + std::to_string(Percentile(tally.logins, 0.99)) +
                                 " ms, peak RSS " + std::to_string(peak / 1024) + " MB")
                                    .c_str());
            break;
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(PeersThatHoldMemory)
    ->ArgNames({"unreadReplies", "peers", "addresses", "escaped"})
    ->Args({static_cast<int>(Kind::SilentBodies), 10'000, 320, 0})
    ->Args({static_cast<int>(Kind::UnreadReplies), 10'000, 320, 0})
    ->Args({static_cast<int>(Kind::UnreadReplies), 10'000, 320, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace torvek
