#include "server/Listener.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/strand.hpp>
#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/Log.h"
#include "server/CallerAddress.h"
#include "server/Connection.h"

namespace torvek::standin {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

constexpr std::size_t FILES_KEPT = 64;  // of the file limit, for the database and the logs
constexpr auto POKE_GAP = std::chrono::milliseconds(250);
// Waiting for a place at most, each with a connection asked to make room; they hold files beyond the open ones, and
// leave at least half of those kept.
constexpr std::size_t MOST_WAITING = 1024;
constexpr std::size_t ACCEPTED_AT_ONCE = 64;
// A connection that has just been heard from is not taken for a quiet one.
constexpr auto MIN_QUIET = std::chrono::seconds(1);
// Nor one still to send its first request, for a shorter while: a caller's request comes in one go.
constexpr auto MIN_QUIET_FIRST = std::chrono::milliseconds(250);
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);

// The most files that the process may open, raised to the system's most for it where that is allowed.
std::size_t RaisedFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return SIZE_MAX;
    if (files.rlim_cur < files.rlim_max) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    return files.rlim_cur == RLIM_INFINITY ? SIZE_MAX : static_cast<std::size_t>(files.rlim_cur);
}

std::string RefusalText(const Reply& refusal) {
    return "HTTP/1.1 " + std::to_string(refusal.status) +
           " Too Many Requests\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(refusal.body.size()) + "\r\nConnection: close\r\n\r\n" + refusal.body;
}

}  // namespace

struct Listener::Running final : ConnectionHost {
    struct Open {
        std::shared_ptr<Connection> connection;
        std::optional<std::string> address;  // as the cap counts it; none for a trusted proxy
    };

    struct Waiting {
        tcp::socket socket;
        std::optional<std::string> address;
        Steady::time_point opened;
    };

    Running(const ConnectionLimits& given, Calls givenCalls)
        : ConnectionHost(keptLimits, keptCalls, bodies, pool),
          keptLimits(given),
          keptCalls(std::move(givenCalls)),
          bodies(given.bodyBytesHeld),
          pool(std::max<std::size_t>(given.workers, 1)),
          acceptor(asio::make_strand(io)),  // its strand takes the accepting, one at a time
          retry(acceptor.get_executor()),
          room(acceptor.get_executor()),
          guard(asio::make_work_guard(io)) {
        const std::size_t files = RaisedFileLimit();
        mostOpen = std::max<std::size_t>(
            1, std::min(limits.maxConnections, files > 2 * FILES_KEPT ? files - FILES_KEPT : files / 2));
        const std::size_t spare = files == SIZE_MAX ? SIZE_MAX : files - std::min(files, mostOpen + FILES_KEPT / 2);
        mostWaiting = std::clamp<std::size_t>(spare, 1, MOST_WAITING);
    }

    void Listen(const std::string& host, int port) {
        tcp::resolver resolver(io);
        const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive);
        if (found.empty()) throw std::runtime_error("no such address");
        const tcp::endpoint endpoint = *found.begin();
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        if (endpoint.protocol() == tcp::v6()) acceptor.set_option(asio::ip::v6_only(false));
        acceptor.bind(endpoint);
        acceptor.listen(asio::socket_base::max_listen_connections);
        this->port = acceptor.local_endpoint().port();
        acceptor.non_blocking(true);  // for those taken at once, behind one that was waited for
        Accept();
        const std::size_t count = std::max(2U, std::thread::hardware_concurrency());
        for (std::size_t i = 0; i < count; ++i) {
            threads.emplace_back([this] {
                for (;;) {
                    try {
                        io.run();
                        return;
                    } catch (const std::exception& error) {
                        Log::Write(Log::Kind::Error, std::string("The server's connections failed: ") + error.what());
                    }
                }
            });
        }
    }

    void Accept() {
        acceptor.async_accept(asio::make_strand(io), [this](error_code error, tcp::socket socket) {
            if (error) {
                if (error == asio::error::operation_aborted) return;
                // Out of files, most likely: the connections already open may give some back.
                retry.expires_after(ACCEPT_RETRY);
                retry.async_wait([this](error_code waited) {
                    if (!waited && !IsStopping()) Accept();
                });
                return;
            }
            bool mayAccept = Place(std::move(socket));
            // Those that arrived meanwhile are taken now, rather than each after a wait of its own: under a storm
            // of connections the wait, not the work, is what a new caller would queue behind.
            for (std::size_t taken = 0; mayAccept && taken < ACCEPTED_AT_ONCE; ++taken) {
                error_code none;
                tcp::socket next = acceptor.accept(asio::make_strand(io), none);
                if (none) break;  // none waits, or the wait below tells what failed
                mayAccept = Place(std::move(next));
            }
            {
                // Room for all that wait is asked for at once: one look over the open connections.
                const std::lock_guard hold(lock);
                if (!waiting.empty() && !isStopping) MakeRoomLocked();
            }
            if (mayAccept) Accept();
        });
    }

    bool IsStopping() const {
        const std::lock_guard hold(lock);
        return isStopping;
    }

    // The peer as the cap on an address counts it; nothing for a trusted proxy, which relays many callers.
    std::optional<std::string> AddressOf(const tcp::socket& socket) const {
        error_code error;
        const auto remote = socket.remote_endpoint(error);
        if (error) return std::string();
        const std::string peer = NormalAddress(remote.address().to_string());
        const auto isPeer = [&](const std::string& proxy) { return NormalAddress(proxy) == peer; };
        if (std::ranges::any_of(limits.trustedProxies, isPeer)) return std::nullopt;
        return AddressBucket(peer);
    }

    // Whether the next may be accepted at once; if not, it is once a place is free. One that waits for a place is
    // given one by the accepting, which asks for room once for all that came together.
    bool Place(tcp::socket socket) {
        const auto opened = Steady::now();
        const std::optional<std::string> address = AddressOf(socket);
        std::unique_lock hold(lock);
        if (isStopping) return false;
        if (address && fromAddress[*address] >= limits.connectionsFromAnAddress) {
            hold.unlock();
            const std::string text =
                RefusalText(Refusal(429, "too_many_connections", "This address has too many connections open"));
            ::send(socket.native_handle(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            return true;
        }
        if (address) ++fromAddress[*address];
        if (open.size() < mostOpen) {
            StartLocked(std::move(socket), address, opened);
            return true;
        }
        // Out of room: this one waits for a place, and the connection that has been quiet the longest makes one.
        // Without one, requests that come slowly get a shorter start. Past as many waiting as the files allow, no more
        // are taken.
        waiting.push_back(Waiting{std::move(socket), address, opened});
        isPressed = true;
        if (waiting.size() < mostWaiting) return true;
        isAcceptPaused = true;
        return false;
    }

    // Under the lock: asks a connection to make room for each that waits, beyond those already asked.
    void MakeRoomLocked() {
        const auto now = Steady::now();
        if (evicting < waiting.size()) {
            // One look over the open connections finds the quietest for all that wait: first of those that have
            // yet to finish a request, and only then of the kept-alive ones, whose callers have shown themselves.
            const Steady::rep before = (now - MIN_QUIET).time_since_epoch().count();
            const Steady::rep beforeFirst = (now - MIN_QUIET_FIRST).time_since_epoch().count();
            quiet.clear();
            for (const auto& [raw, each] : open) {
                const Steady::rep since = raw->quietSince.load(std::memory_order_relaxed);
                const bool served = raw->hasBeenServed.load(std::memory_order_relaxed);
                if (since < (served ? before : beforeFirst)) quiet.push_back({served, since, raw});
            }
            const std::size_t asked = std::min(waiting.size() - evicting, quiet.size());
            std::partial_sort(quiet.begin(), quiet.begin() + static_cast<std::ptrdiff_t>(asked), quiet.end());
            for (std::size_t i = 0; i < asked; ++i) {
                Connection* const quietest = std::get<Connection*>(quiet[i]);
                quietest->quietSince = Connection::QUIET_NEVER;  // asked once
                quietest->Evict();
                ++evicting;
            }
        }
        if (evicting >= waiting.size()) return;
        // None yet: looked for again shortly, and meanwhile requests that come slowly get a shorter start.
        room.expires_after(POKE_GAP);
        room.async_wait([this](error_code error) {
            if (error) return;
            const std::lock_guard hold(lock);
            if (!waiting.empty() && !isStopping) MakeRoomLocked();
        });
        if (now - lastPoke < POKE_GAP) return;
        lastPoke = now;
        for (const auto& [raw, each] : open) each.connection->Poke();
    }

    // Under the lock.
    void StartLocked(tcp::socket socket, const std::optional<std::string>& address, Steady::time_point opened) {
        auto connection = std::make_shared<Connection>(std::move(socket), *this, opened);
        open.emplace(connection.get(), Open{connection, address});
        connection->Start();
    }

    void Declined() override {
        const std::lock_guard hold(lock);
        if (evicting > 0) --evicting;
        if (!waiting.empty() && !isStopping) MakeRoomLocked();
    }

    void Ended(Connection& connection) override {
        std::shared_ptr<Connection> ended;  // let go after the lock
        bool mayAccept = false;
        {
            const std::lock_guard hold(lock);
            const auto found = open.find(&connection);
            if (found == open.end()) return;
            ended = std::move(found->second.connection);
            if (const auto& address = found->second.address) {
                const auto count = fromAddress.find(*address);
                if (count != fromAddress.end() && --count->second == 0) fromAddress.erase(count);
            }
            open.erase(found);
            if (!waiting.empty() && !isStopping) {
                StartLocked(std::move(waiting.front().socket), waiting.front().address, waiting.front().opened);
                waiting.pop_front();
                evicting = std::min(evicting > 0 ? evicting - 1 : 0, waiting.size());
                isPressed = !waiting.empty();
                mayAccept = std::exchange(isAcceptPaused, false);
            }
            if (isStopping && open.empty()) allEnded.notify_all();
        }
        if (mayAccept) asio::post(acceptor.get_executor(), [this] { Accept(); });
    }

    bool IsPressed() const override { return isPressed; }

    void Stop() {
        {
            std::unique_lock hold(lock);
            if (isStopping) return;
            isStopping = true;
            asio::post(acceptor.get_executor(), [this] {
                error_code ignored;
                acceptor.close(ignored);
                retry.cancel();
            });
            waiting.clear();
            room.cancel();
            for (const auto& [raw, each] : open) each.connection->Stop();
            allEnded.wait(hold, [this] { return open.empty(); });
        }
        pool.join();
        guard.reset();
        io.stop();
        for (std::thread& thread : threads) thread.join();
    }

    // What the connections share, through the host's names for them.
    const ConnectionLimits keptLimits;
    const Calls keptCalls;
    BodyMemory bodies;
    asio::thread_pool pool;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer retry;
    asio::steady_timer room;  // under the lock
    asio::executor_work_guard<asio::io_context::executor_type> guard;
    std::vector<std::thread> threads;
    std::size_t mostOpen = 1;
    std::size_t mostWaiting = 1;
    int port = 0;

    mutable std::mutex lock;  // of all below
    std::unordered_map<Connection*, Open> open;
    std::map<std::string, std::size_t> fromAddress;
    std::deque<Waiting> waiting;                                    // for a place, first come first placed
    std::size_t evicting = 0;                                       // connections asked to make room, not yet gone
    std::vector<std::tuple<bool, Steady::rep, Connection*>> quiet;  // of those that may make room: served, since
    bool isAcceptPaused = false;                                    // as enough wait
    std::atomic<bool> isPressed = false;
    Steady::time_point lastPoke;
    std::condition_variable allEnded;
    bool isStopping = false;
};

Listener::Listener(const ConnectionLimits& limits, Calls calls, const std::string& host, int port)
    : running(std::make_unique<Running>(limits, std::move(calls))) {
    try {
        running->Listen(host, port);
    } catch (const std::exception& error) {
        running->Stop();
        throw std::runtime_error("The stand-in server cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 error.what());
    }
}

Listener::~Listener() {
    running->Stop();
}

int Listener::Port() const {
    return running->port;
}

void Listener::Stop() {
    running->Stop();
}

}  // namespace torvek::standin
