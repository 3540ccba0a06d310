#include "server/Listener.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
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
// The longest wait before the open connections are looked over again for one quiet enough to make room, and the
// shortest between two times that they are told of the server's pressure.
constexpr auto POKE_GAP = std::chrono::milliseconds(250);
constexpr auto LOOK_GAP = std::chrono::milliseconds(5);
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
    return WireText(refusal);
}

}  // namespace

struct Listener::Running final : ConnectionHost {
    // The connections of one address, as the cap counts them: those open, and those that wait for a place.
    struct Share {
        std::string address;
        std::size_t open = 0, waiting = 0;
    };
    using Shares = std::unordered_map<std::string, Share>;  // whose members stay in place as it grows

    struct Open {
        std::shared_ptr<Connection> connection;
        Share* share;  // none for a trusted proxy
    };

    struct Waiting {
        tcp::socket socket;
        Share* share;
        Steady::time_point opened;
    };

    // Those that wait for a place, first come first placed; but one from an address that held no place when it came
    // goes before every one from an address that held some, so that no address that keeps places filled makes
    // everyone else wait behind its own.
    struct Queue {
        std::deque<Waiting> first, rest;

        std::size_t size() const { return first.size() + rest.size(); }
        bool empty() const { return first.empty() && rest.empty(); }
        void clear() {
            first.clear();
            rest.clear();
        }
        void Add(Waiting one) { (one.share && one.share->open > 0 ? rest : first).push_back(std::move(one)); }
        Waiting Next() {
            std::deque<Waiting>& from = first.empty() ? rest : first;
            Waiting next = std::move(from.front());
            from.pop_front();
            return next;
        }
    };

    Running(const ConnectionLimits& given, Calls givenCalls)
        : ConnectionHost(keptLimits, keptCalls, bodies, pool, given.replyBytesHeld),
          keptLimits(given),
          keptCalls(std::move(givenCalls)),
          bodies(given.bodyBytesHeld),
          pool(std::max<std::size_t>(given.workers, 1)),
          acceptor(io),
          retry(io),
          room(io) {
        guards.push_back(asio::make_work_guard(io));
        for (std::size_t i = 0; i < std::max(2U, std::thread::hardware_concurrency()); ++i) {
            lanes.push_back(std::make_unique<asio::io_context>(1));
            guards.push_back(asio::make_work_guard(*lanes.back()));
        }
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
        threads.emplace_back([this] { Run(io); });
        for (const auto& lane : lanes) threads.emplace_back([this, &lane = *lane] { Run(lane); });
    }

    static void Run(asio::io_context& context) {
        for (;;) {
            try {
                context.run();
                return;
            } catch (const std::exception& error) {
                Log::Write(Log::Kind::Error, std::string("The server's connections failed: ") + error.what());
            }
        }
    }

    // On the accepting's thread: the connections are dealt to the lanes in turn.
    asio::io_context::executor_type NextLane() { return lanes[nextLane++ % lanes.size()]->get_executor(); }

    void Accept() {
        acceptor.async_accept(NextLane(), [this](error_code error, tcp::socket socket) {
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
                tcp::socket next = acceptor.accept(NextLane(), none);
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
        Share* const share = address ? &shares.try_emplace(*address, Share{*address}).first->second : nullptr;
        if (share && share->open + share->waiting >= limits.connectionsFromAnAddress) {
            hold.unlock();
            const std::string text =
                RefusalText(Refusal(429, "too_many_connections", "This address has too many connections open"));
            ::send(socket.native_handle(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            error_code ignored;
            socket.shutdown(tcp::socket::shutdown_both, ignored);
            return true;
        }
        if (open.size() < mostOpen) {
            StartLocked(std::move(socket), share, opened);
            return true;
        }
        // Out of room: this one waits for a place, and the connection that has been quiet the longest makes one.
        // Requests that come slowly then get a shorter start. Past as many waiting as the files allow, no more are
        // taken.
        if (share) ++share->waiting;
        waiting.Add(Waiting{std::move(socket), share, opened});
        if (!isPressed.exchange(true)) isPressNew = true;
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
            const Steady::rep gap = std::chrono::duration_cast<Steady::duration>(MIN_QUIET).count();
            const Steady::rep gapFirst = std::chrono::duration_cast<Steady::duration>(MIN_QUIET_FIRST).count();
            Steady::rep soonest = Connection::QUIET_NEVER;  // that another will be quiet enough
            quiet.clear();
            for (const auto& [raw, each] : open) {
                const Steady::rep since = raw->quietSince.load(std::memory_order_relaxed);
                const bool served = raw->hasBeenServed.load(std::memory_order_relaxed);
                if (since < (served ? before : beforeFirst)) {
                    quiet.push_back({served, since, raw});
                } else if (since != Connection::QUIET_NEVER) {
                    soonest = std::min(soonest, since + (served ? gap : gapFirst));
                }
            }
            nextLook =
                soonest == Connection::QUIET_NEVER ? now + POKE_GAP : Steady::time_point(Steady::duration(soonest));
            const std::size_t asked = std::min(waiting.size() - evicting, quiet.size());
            std::partial_sort(quiet.begin(), quiet.begin() + static_cast<std::ptrdiff_t>(asked), quiet.end());
            for (std::size_t i = 0; i < asked; ++i) {
                Connection* const quietest = std::get<Connection*>(quiet[i]);
                quietest->quietSince = Connection::QUIET_NEVER;  // asked once
                quietest->Evict();
                ++evicting;
            }
        }
        // Once the server is pressed, every connection is told, so that requests that come slowly get a shorter
        // start; a connection that changes its step meanwhile judges its deadline again on its own.
        if (isPressNew && now - lastPoke >= POKE_GAP) {
            isPressNew = false;
            lastPoke = now;
            for (const auto& [raw, each] : open) each.connection->Poke();
        }
        if (evicting >= waiting.size() && !isPressNew) return;
        // Too few quiet enough yet: looked for again as soon as another will be, or shortly.
        room.expires_at(std::clamp(nextLook, now + LOOK_GAP, now + POKE_GAP));
        room.async_wait([this](error_code error) {
            if (error) return;
            const std::lock_guard hold(lock);
            if (!waiting.empty() && !isStopping) MakeRoomLocked();
        });
    }

    // Under the lock.
    void StartLocked(tcp::socket socket, Share* share, Steady::time_point opened) {
        auto connection = std::make_shared<Connection>(std::move(socket), *this, opened);
        if (share) ++share->open;
        open.emplace(connection.get(), Open{connection, share});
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
            if (Share* const share = found->second.share; share && --share->open == 0 && share->waiting == 0) {
                shares.erase(shares.find(share->address));
            }
            open.erase(found);
            if (!waiting.empty() && !isStopping) {
                Waiting next = waiting.Next();
                if (next.share) --next.share->waiting;
                StartLocked(std::move(next.socket), next.share, next.opened);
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
        guards.clear();
        io.stop();
        for (const auto& lane : lanes) lane->stop();
        for (std::thread& thread : threads) thread.join();
    }

    // What the connections share, through the host's names for them.
    const ConnectionLimits keptLimits;
    const Calls keptCalls;
    BodyMemory bodies;
    asio::thread_pool pool;
    // Each connection lives on one lane, a thread of its own with its own queue, which is its strand: no lane waits
    // on another's queue, nor wakes another's thread. The accepting and its timers have a thread of their own, and go
    // before the lanes: a socket still to be accepted belongs to a lane.
    std::vector<std::unique_ptr<asio::io_context>> lanes;
    asio::io_context io{1};
    std::size_t nextLane = 0;
    tcp::acceptor acceptor;
    asio::steady_timer retry;
    asio::steady_timer room;  // under the lock
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::vector<std::thread> threads;
    std::size_t mostOpen = 1;
    std::size_t mostWaiting = 1;
    int port = 0;

    mutable std::mutex lock;  // of all below
    std::unordered_map<Connection*, Open> open;
    Shares shares;
    Queue waiting;
    std::size_t evicting = 0;                                       // connections asked to make room, not yet gone
    std::vector<std::tuple<bool, Steady::rep, Connection*>> quiet;  // of those that may make room: served, since
    bool isAcceptPaused = false;                                    // as enough wait
    std::atomic<bool> isPressed = false;
    Steady::time_point lastPoke;
    Steady::time_point nextLook;  // when another open connection will be quiet enough to make room
    bool isPressNew = false;      // the connections are still to be told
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
