#include "server/Listener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/status.hpp>
#include <sys/resource.h>
#include <sys/socket.h>

#include "platform/Log.h"
#include "server/CallerAddress.h"
#include "server/Connection.h"
#include "server/Placement.h"

namespace torvek::standin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// The longest wait before the open connections are looked over again for one quiet enough to make room, and the
// shortest between two times that they are told of the server's pressure.
constexpr auto POKE_GAP = std::chrono::milliseconds(250);
constexpr auto LOOK_GAP = std::chrono::milliseconds(5);
constexpr std::size_t ACCEPTED_AT_ONCE = 64;
// The quiet connections that a look keeps, beyond those that it asks at once, for those that come after it.
constexpr std::size_t SPARE_KEPT = 512;
constexpr auto ACCEPT_RETRY = std::chrono::milliseconds(50);
// Of the connections whose deadlines have passed, those that a lane cuts off before it runs its other handlers again.
constexpr std::size_t CUT_A_TURN = 16;
// How long one waits for a place before the busy are asked to make room, when too few are quiet.
constexpr auto BUSY_AFTER = std::chrono::milliseconds(250);
// A refused peer that still sends is read and passed over for this long, so that it takes in its refusal rather
// than a reset; then it is closed.
constexpr auto LINGER = std::chrono::seconds(2);
constexpr int RETRY_AFTER_SECONDS = 1;  // told to a caller that waited too long for a place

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

std::string RefusalText(Reply refusal) {
    if (refusal.status == 503 && refusal.retryAfter == 0) refusal.retryAfter = RETRY_AFTER_SECONDS;
    return WireText(std::move(refusal));
}

// A refusal written to a connection that holds no place, which then reads what the peer still sends and passes it
// over for a while: closed with bytes unread, the connection would be reset, and the peer might lose the refusal.
class Refusing : public std::enable_shared_from_this<Refusing> {
public:
    Refusing(tcp::socket socket, std::string text, std::atomic<std::size_t>& count)
        : socket(std::move(socket)), timer(this->socket.get_executor()), text(std::move(text)), count(count) {}

    void Start() {
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->Write(); });
    }

private:
    void Write() {
        asio::async_write(socket, asio::buffer(text), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->Close();
            error_code ignored;
            self->socket.shutdown(tcp::socket::shutdown_send, ignored);
            self->timer.expires_after(LINGER);
            self->timer.async_wait([self](error_code) { self->Close(); });
            self->PassOver();
        });
    }

    void PassOver() {
        socket.async_read_some(asio::buffer(scrap), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->Close();
            self->PassOver();
        });
    }

    void Close() {
        if (isClosed) return;
        isClosed = true;
        error_code ignored;
        timer.cancel();
        socket.close(ignored);
        --count;
    }

    tcp::socket socket;
    asio::steady_timer timer;
    std::string text;
    std::atomic<std::size_t>& count;
    bool isClosed = false;
    std::array<char, 4096> scrap;
};

// Written at once, for as much as the socket takes, and closed: for one more refusal than may linger at once, and
// when the server stops.
void RefuseAtOnce(tcp::socket& socket, const std::string& text) {
    ::send(socket.native_handle(), text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// How quiet each open connection has been, side by side, so that a look over all of them reads them in a row. A
// slot is given to a connection as it is placed and taken back as it ends; the slots stay where they are.
class QuietBoard {
public:
    struct Slot {
        Quietness quiet;
        Connection* raw = nullptr;  // none while it is free, or still to be filled
        Placement::Id id = 0;
    };

    std::size_t Take(Placement::Id id) {
        std::size_t index = used;
        if (!freed.empty()) {
            index = freed.back();
            freed.pop_back();
        } else {
            if (used % SLOTS_A_CHUNK == 0) chunks.push_back(std::make_unique<std::array<Slot, SLOTS_A_CHUNK>>());
            ++used;
        }
        Slot& slot = (*this)[index];
        slot.quiet.since = Quietness::NEVER;
        slot.quiet.hasBeenServed = false;
        slot.quiet.isAskedToLeave = false;
        slot.id = id;
        return index;
    }

    void Free(std::size_t index) {
        Slot& slot = (*this)[index];
        slot.raw = nullptr;
        slot.quiet.since = Quietness::NEVER;
        freed.push_back(index);
    }

    Slot& operator[](std::size_t index) { return (*chunks[index / SLOTS_A_CHUNK])[index % SLOTS_A_CHUNK]; }
    std::size_t Used() const { return used; }  // every slot below was given once

private:
    static constexpr std::size_t SLOTS_A_CHUNK = 1024;
    std::vector<std::unique_ptr<std::array<Slot, SLOTS_A_CHUNK>>> chunks;
    std::vector<std::size_t> freed;
    std::size_t used = 0;
};

}  // namespace

struct Listener::Running final : ConnectionHost {
    struct Open {
        Placement::Id id;
        std::shared_ptr<Connection> connection;
        asio::io_context* lane;  // whose thread runs it
        std::size_t slot;        // on the board
    };
    // An open connection as a look found it: its id tells it from another that has its slot since.
    struct Known {
        std::size_t slot = 0;
        Placement::Id id = 0;
    };
    using Quiet = Placement::Quiet<Known>;
    struct Queued {
        std::shared_ptr<Connection> connection;  // still to start
    };
    struct Lane {
        std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;
        std::vector<Connection*> ended;                  // since its last batch
        std::vector<std::shared_ptr<Connection>> letGo;  // by its batch, once out of the lock
        std::deque<std::weak_ptr<Connection>> late;      // still to be cut off
    };

    Running(const ConnectionLimits& given, Calls givenCalls)
        : ConnectionHost(keptLimits, keptCalls, bodies, turns, given.replyBytesHeld),
          keptLimits(given),
          keptCalls(std::move(givenCalls)),
          bodies(given.bodyBytesHeld),
          pool(std::max<std::size_t>(given.workers, 1)),
          turns(pool),
          acceptor(io),
          retry(io),
          room(io),
          expiry(io),
          placement(Placement::Room{}) {
        guards.push_back(asio::make_work_guard(io));
        const std::size_t laneCount =
            given.lanes > 0 ? given.lanes : std::max<std::size_t>(2, std::thread::hardware_concurrency());
        for (std::size_t i = 0; i < laneCount; ++i) {
            lanes.push_back(std::make_unique<asio::io_context>(1));
            guards.push_back(asio::make_work_guard(*lanes.back()));
            ofLane[lanes.back().get()];
        }
        placement = Placement(
            Placement::Within(RaisedFileLimit(), limits.maxConnections, limits.connectionsFromAnAddress, laneCount));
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

    // A handler that throws is logged and the thread goes on; the accepting's handlers and the connections' own
    // catch what they throw themselves, so that none is left with nothing to wait for.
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
            if (error == asio::error::operation_aborted) return;
            bool mayAccept = false;
            try {
                // Out of files, most likely, on an error: the connections already open may give some back.
                if (!error) mayAccept = TakeAll(std::move(socket));
                if (mayAccept) return Accept();
                if (!error) return;  // as many wait as may: taken up again once a place is free
            } catch (const std::exception& failure) {
                Log::Write(Log::Kind::Error, std::string("The server failed to take a connection: ") + failure.what());
            }
            AcceptLater();
        });
    }

    void AcceptLater() {
        retry.expires_after(ACCEPT_RETRY);
        retry.async_wait([this](error_code waited) {
            if (waited) return;
            {
                const std::lock_guard hold(lock);
                if (isStopping || isAcceptPaused) return;
            }
            Accept();
        });
    }

    // That one, and those that arrived meanwhile, rather than each after a wait of its own: under a storm of
    // connections the wait, not the work, is what a new caller would queue behind. Whether more may be taken now.
    bool TakeAll(tcp::socket socket) {
        bool mayAccept = Place(std::move(socket));
        for (std::size_t taken = 0; mayAccept && taken < ACCEPTED_AT_ONCE; ++taken) {
            error_code none;
            tcp::socket next = acceptor.accept(NextLane(), none);
            if (none) break;  // none waits, or the wait that follows tells what failed
            mayAccept = Place(std::move(next));
        }
        // Room for all that wait is asked for at once, and for those of the next few takings too: one look over the
        // open connections, shortly.
        const std::lock_guard hold(lock);
        if (placement.IsPressed() && !isStopping && (placement.StillToAsk() > 0 || isPressNew)) {
            LookAgainLocked(std::max(Steady::now(), lastLook + LOOK_GAP));
        }
        return mayAccept;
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

    // On the accepting's thread. Whether the next may be accepted at once; if not, it is once a place is free.
    bool Place(tcp::socket socket) {
        const auto opened = Steady::now();
        const std::optional<std::string> address = AddressOf(socket);
        // Made before the lock is taken, with the system calls that it makes: every other placing and every ending
        // waits for the lock.
        auto connection = std::make_shared<Connection>(std::move(socket), *this);
        std::unique_lock hold(lock);
        if (isStopping) return false;
        const Placement::Id id = nextId++;
        switch (placement.Arrive(id, address, opened)) {
            case Placement::Arrival::Refused:
                hold.unlock();
                Refuse(connection->TakeSocket(),
                       RefusalText(Refusal(429, "too_many_connections", "This address has too many connections open")));
                return true;
            case Placement::Arrival::Placed: StartLocked(id, std::move(connection)); return true;
            case Placement::Arrival::Waits: break;
        }
        // Out of room: this one waits for a place, and the connection that has been quiet the longest makes one.
        // Requests that come slowly then get a shorter start. Past as many waiting as the files allow, no more are
        // taken.
        queued.emplace(id, Queued{std::move(connection)});
        if (!isPressed.exchange(true)) isPressNew = true;
        AskSpareLocked();
        WatchQueueLocked();
        if (!placement.IsFull()) return true;
        isAcceptPaused = true;
        return false;
    }

    // Under the lock, on the accepting's thread: the one that has waited longest is answered 503 once it could no
    // longer send its request in time, were it given a place.
    void WatchQueueLocked() {
        const auto longest = placement.LongestWaiting();
        if (!longest || isQueueWatched) return;
        isQueueWatched = true;
        expiry.expires_at(*longest + limits.requestHead);
        expiry.async_wait([this](error_code error) {
            if (error) return;
            try {
                OnQueueWatch();
            } catch (const std::exception& failure) {
                Log::Write(Log::Kind::Error, std::string("The server failed to answer a wait: ") + failure.what());
            }
        });
    }

    void OnQueueWatch() {
        std::vector<tcp::socket> late;
        bool mayAccept = false;
        {
            const std::lock_guard hold(lock);
            isQueueWatched = false;
            if (isStopping) return;
            for (const Placement::Id id : placement.TakeWaitingSince(Steady::now() - limits.requestHead)) {
                const auto found = queued.find(id);
                late.push_back(found->second.connection->TakeSocket());
                queued.erase(found);
            }
            isPressed = placement.IsPressed();
            if (!placement.IsFull()) mayAccept = std::exchange(isAcceptPaused, false);
            WatchQueueLocked();
        }
        const std::string text = RefusalText(Refusal(503, "busy", "The server is too busy; come again shortly"));
        for (tcp::socket& socket : late) Refuse(std::move(socket), text);
        if (mayAccept) Accept();
    }

    void Refuse(tcp::socket socket, std::string text) {
        if (refusing.fetch_add(1) >= Placement::MOST_REFUSING) {
            --refusing;
            return RefuseAtOnce(socket, text);
        }
        std::make_shared<Refusing>(std::move(socket), std::move(text), refusing)->Start();
    }

    // Under the lock: asks a connection to make room for each that waits, beyond those already asked.
    void MakeRoomLocked() {
        const auto now = Steady::now();
        lastLook = now;
        if (const std::size_t wanted = placement.StillToAsk(); wanted > 0) {
            // One look finds the quiet, and the busy in case too few are quiet.
            const bool mayAskBusy = placement.LongestWaiting() <= now - BUSY_AFTER;
            quiet.clear();
            busy.clear();
            lingering.clear();  // the look finds them too, the quietest of all
            for (std::size_t index = 0, used = board.Used(); index < used; ++index) {
                const QuietBoard::Slot& slot = board[index];
                if (!slot.raw) continue;
                const Steady::rep since = slot.quiet.since.load(std::memory_order_relaxed);
                if (since != Quietness::NEVER) {
                    quiet.push_back(
                        {slot.quiet.hasBeenServed.load(std::memory_order_relaxed), since, Known{index, slot.id}});
                } else if (mayAskBusy && !slot.quiet.isAskedToLeave.load(std::memory_order_relaxed)) {
                    if (const std::size_t held = placement.HeldBy(slot.id); held > 1) {
                        busy.emplace_back(held, Known{index, slot.id});
                    }
                }
            }
            nextLook = Placement::Quietest(quiet, wanted + SPARE_KEPT, now).value_or(now + POKE_GAP);
            const std::size_t asked = std::min(wanted, quiet.size());
            for (std::size_t i = 0; i < asked; ++i) EvictLocked(quiet[i].who);
            placement.Asked(asked);
            spare.Keep(quiet, asked, nextLook);
            if (asked < wanted && mayAskBusy) AskBusyToLeaveLocked(wanted - asked);
        }
        // Once the server is pressed, every connection is told, so that requests that come slowly get a shorter
        // start; a connection that changes its step meanwhile judges its deadline again on its own.
        if (isPressNew && now - lastPoke >= POKE_GAP) {
            isPressNew = false;
            lastPoke = now;
            PokeAllLocked();
        }
        if (placement.StillToAsk() == 0 && !isPressNew) return;
        // Too few quiet enough yet: looked for again as soon as another will be, or shortly.
        LookAgainLocked(std::clamp(nextLook, now + LOOK_GAP, now + POKE_GAP));
    }

    // Under the lock.
    void EvictLocked(const Known& one) {
        QuietBoard::Slot& slot = board[one.slot];
        slot.quiet.since = Quietness::NEVER;  // asked once
        slot.raw->Evict();
    }

    // Under the lock: whether it is open still, and as quiet as when it was found.
    bool IsAsFound(const Known& one, Steady::rep since) {
        const QuietBoard::Slot& slot = board[one.slot];
        return slot.raw && slot.id == one.id && slot.quiet.since.load(std::memory_order_relaxed) == since;
    }

    // Under the lock: those that wait are given the connections that linger after their answers and then the
    // quietest that the last look kept, each asked at once; what they cannot give is left to a look.
    void AskSpareLocked() {
        const auto now = Steady::now();
        while (placement.StillToAsk() > 0) {
            std::optional<Known> next;
            while (!next && !lingering.empty()) {
                if (IsAsFound(lingering.back(), Quietness::LINGERING)) next = lingering.back();
                lingering.pop_back();
            }
            if (!next) next = spare.Next(now, [this](const Quiet& one) { return IsAsFound(one.who, one.since); });
            if (!next) return;
            EvictLocked(*next);
            placement.Asked(1);
        }
    }

    // Under the lock: one handler for each lane tells all its connections, from the lane's own list of them: telling
    // ten thousand costs the lock a post for each lane, not ten thousand posts and wake-ups, nor a copy of all of
    // them, each of which held every caller's placing and every connection's ending for milliseconds.
    void PokeAllLocked() {
        for (auto& [lane, ofThisLane] : ofLane) {
            asio::post(*lane, [&connections = ofThisLane.connections] {
                // A connection that its poke ends leaves the list: it is told from a copy.
                std::vector<std::shared_ptr<Connection>> told;
                told.reserve(connections.size());
                for (const auto& [raw, connection] : connections) {
                    if (auto open = connection.lock()) told.push_back(std::move(open));
                }
                for (const auto& connection : told) connection->PokeHere();
            });
        }
        for (Connection* const raw : unlaned) raw->Poke();
    }

    // Under the lock: the open connections are looked over again by then, unless a look is due sooner. Each look
    // goes over all of them, so those asked for in a burst (a connection that declines asks for one) are one look.
    void LookAgainLocked(Steady::time_point when) {
        if (lookAt <= when) return;
        lookAt = when;
        room.expires_at(when);
        room.async_wait([this](error_code error) {
            if (error) return;
            try {
                const std::lock_guard hold(lock);
                lookAt = Steady::time_point::max();
                if (placement.IsPressed() && !isStopping) MakeRoomLocked();
            } catch (const std::exception& failure) {
                Log::Write(Log::Kind::Error, std::string("The server failed to make room: ") + failure.what());
            }
        });
    }

    // Under the lock: when too few are quiet for those that wait, and they have waited a while, connections that are
    // being served, of the addresses that hold the most places, two or more, close after their replies; an address's
    // last place is its own. Without it, callers that keep every place busy would keep everyone else waiting for as
    // long as they liked.
    void AskBusyToLeaveLocked(std::size_t count) {
        const std::size_t asked = std::min(count, busy.size());
        std::partial_sort(busy.begin(), busy.begin() + static_cast<std::ptrdiff_t>(asked), busy.end(),
                          [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < asked; ++i) {
            QuietBoard::Slot& slot = board[busy[i].second.slot];
            slot.quiet.isAskedToLeave = true;
            slot.raw->LeaveAfterReply();
        }
        placement.Asked(asked);
    }

    // Under the lock.
    void StartLocked(Placement::Id id, std::shared_ptr<Connection> connection) {
        const auto executor = connection->Executor();  // held: what it targets lives in it
        const auto* onLane = executor.target<asio::io_context::executor_type>();
        asio::io_context* const lane = onLane ? &onLane->context() : nullptr;
        const std::size_t slot = board.Take(id);
        try {
            open.emplace(connection.get(), Open{id, connection, lane, slot});
        } catch (const std::exception&) {
            board.Free(slot);
            throw;
        }
        board[slot].raw = connection.get();
        // Into its lane's list on the lane, before any of its own handlers: it leaves the list as it ends there.
        if (const auto found = ofLane.find(lane); found != ofLane.end()) {
            asio::post(*lane, [&connections = found->second.connections, raw = connection.get(),
                               weak = std::weak_ptr<Connection>(connection)] { connections.emplace(raw, weak); });
        } else {
            unlaned.insert(connection.get());
        }
        connection->Start(board[slot].quiet);
    }

    void Declined() override {
        const std::lock_guard hold(lock);
        placement.Declined();
        if (!placement.IsPressed() || isStopping) return;
        AskSpareLocked();
        if (placement.StillToAsk() > 0) LookAgainLocked(Steady::now() + LOOK_GAP);
    }

    // A connection that lingers after its answer gives its place before any other: while callers wait, it is
    // known at once rather than at the next look.
    void Lingers(Connection& connection) override {
        if (!isPressed) return;
        const std::lock_guard hold(lock);
        const auto found = open.find(&connection);
        if (found == open.end() || isStopping || !placement.IsPressed()) return;
        lingering.push_back(Known{found->second.slot, found->second.id});
        AskSpareLocked();
    }

    // On the connection's lane. Those whose deadlines pass together are cut off a few at a time, between the lane's
    // other handlers: thousands of peers that came together and sent nothing time out together, and each lane
    // cutting hundreds of them in a row held every call behind them on it for tens of milliseconds.
    void Late(Connection& connection) override {
        Lane* const lane = LaneHere(connection);
        if (!lane) return connection.CutIfLate();
        try {
            lane->late.push_back(connection.weak_from_this());
        } catch (const std::exception&) {
            return connection.CutIfLate();
        }
        if (lane->late.size() == 1) CutInTurn(*lane, connection.Executor());
    }

    void CutInTurn(Lane& lane, const asio::any_io_executor& executor) {
        try {
            asio::post(executor, [this, &lane, executor] {
                CutLate(lane, CUT_A_TURN);
                if (!lane.late.empty()) CutInTurn(lane, executor);
            });
        } catch (const std::exception&) {
            CutLate(lane, lane.late.size());  // no turn could be made: those waiting are cut off now
        }
    }

    // On the lane: that many of its late connections, the longest late first.
    static void CutLate(Lane& lane, std::size_t most) {
        for (std::size_t cut = 0; cut < most && !lane.late.empty(); ++cut) {
            const auto late = lane.late.front().lock();
            lane.late.pop_front();
            if (late) late->CutIfLate();
        }
    }

    // The lane that runs this connection, and whether this is its thread; none for a connection of no lane.
    Lane* LaneOf(Connection& connection, bool& isHere) {
        const auto executor = connection.Executor();
        const auto* onLane = executor.target<asio::io_context::executor_type>();
        const auto found = onLane ? ofLane.find(&onLane->context()) : ofLane.end();
        if (found == ofLane.end()) return nullptr;
        isHere = onLane->running_in_this_thread();
        return &found->second;
    }

    // The lane that runs this connection, when this is its thread.
    Lane* LaneHere(Connection& connection) {
        bool isHere = false;
        Lane* const lane = LaneOf(connection, isHere);
        return isHere ? lane : nullptr;
    }

    // On the connection's lane. The places of the connections that end on a lane are given back together, once the
    // lane has run what it had to run: when thousands are cut off at once, every lane taking the lock for each of
    // them in turn made each wait for the others, and the calls behind them on the lanes waited too.
    void Ended(Connection& connection) noexcept override {
        bool isHere = false;
        Lane* const ofIt = LaneOf(connection, isHere);
        if (!ofIt) return EndNow(connection);
        if (!isHere) {
            // Ended elsewhere, which its handlers never do: its lane's list is the lane's own, and told on the lane,
            // ahead of any connection placed after it.
            try {
                asio::post(connection.Executor(),
                           [&connections = ofIt->connections, raw = &connection] { connections.erase(raw); });
            } catch (const std::exception&) {
            }
            return EndNow(connection);
        }
        Lane& lane = *ofIt;
        lane.connections.erase(&connection);
        // Uncontended, its place is given back at once, with any that wait in the lane's batch.
        if (lane.ended.empty()) {
            std::unique_lock hold(lock, std::try_to_lock);
            if (hold.owns_lock()) {
                bool mayAccept = false;
                std::shared_ptr<Connection> ended = EndLocked(connection, mayAccept);
                if (isStopping && open.empty()) allEnded.notify_all();
                hold.unlock();
                ended.reset();
                if (mayAccept) asio::post(acceptor.get_executor(), [this] { Accept(); });
                return;
            }
        }
        try {
            lane.ended.push_back(&connection);
        } catch (const std::exception&) {
            return EndNow(connection);
        }
        try {
            lane.letGo.reserve(lane.ended.size());  // so that the batch, under the lock, makes no room of its own
            if (lane.ended.size() == 1) asio::post(connection.Executor(), [this, &lane] { EndBatch(lane); });
        } catch (const std::exception&) {
            EndBatch(lane);
        }
    }

    // On the lane.
    void EndBatch(Lane& lane) noexcept {
        bool mayAccept = false;
        {
            const std::lock_guard hold(lock);
            for (Connection* const raw : lane.ended) {
                if (auto ended = EndLocked(*raw, mayAccept)) {
                    if (lane.letGo.size() < lane.letGo.capacity()) lane.letGo.push_back(std::move(ended));
                }
            }
            lane.ended.clear();
            if (isStopping && open.empty()) allEnded.notify_all();
        }
        lane.letGo.clear();  // after the lock: the connections are destroyed here
        if (mayAccept) asio::post(acceptor.get_executor(), [this] { Accept(); });
    }

    // A connection that ends off its lane, or whose batch could not be made.
    void EndNow(Connection& connection) noexcept {
        std::shared_ptr<Connection> ended;  // let go after the lock
        bool mayAccept = false;
        {
            const std::lock_guard hold(lock);
            ended = EndLocked(connection, mayAccept);
            if (isStopping && open.empty()) allEnded.notify_all();
        }
        if (mayAccept) asio::post(acceptor.get_executor(), [this] { Accept(); });
    }

    // Under the lock: its place is given back, and goes to the caller that has waited longest. Returns the host's
    // hold on it, to be let go after the lock.
    std::shared_ptr<Connection> EndLocked(Connection& connection, bool& mayAccept) noexcept {
        const auto found = open.find(&connection);
        if (found == open.end()) return nullptr;
        std::shared_ptr<Connection> ended = std::move(found->second.connection);
        const Placement::Id id = found->second.id;
        board.Free(found->second.slot);
        if (!ofLane.contains(found->second.lane)) unlaned.erase(&connection);
        open.erase(found);
        for (auto next = placement.Leave(id); next;) {
            const auto waited = queued.find(*next);
            std::shared_ptr<Connection> connection = std::move(waited->second.connection);
            queued.erase(waited);
            try {
                StartLocked(*next, std::move(connection));
                break;
            } catch (const std::exception& failure) {
                // Its place is given back at once, and goes to the next.
                Log::Write(Log::Kind::Error, std::string("The server failed to open a connection: ") + failure.what());
                next = placement.Leave(*next);
            }
        }
        isPressed = placement.IsPressed();
        if (!isPressed) {
            spare.Clear();
            lingering.clear();
        }
        if (!placement.IsFull() && isAcceptPaused) {
            isAcceptPaused = false;
            mayAccept = true;
        }
        return ended;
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
                expiry.cancel();
            });
            const std::string text = RefusalText(Refusal(503, "stopping", "The server is stopping"));
            for (const Placement::Id id : placement.TakeAllWaiting()) {
                tcp::socket socket = queued.at(id).connection->TakeSocket();
                RefuseAtOnce(socket, text);
            }
            queued.clear();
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
    WorkerTurns turns;
    std::atomic<std::size_t> refusing = 0;  // refusals lingering
    // Each connection lives on one lane, a thread of its own with its own queue, which is its strand: no lane waits
    // on another's queue, nor wakes another's thread. The accepting and its timers have a thread of their own, and go
    // before the lanes: a socket still to be accepted belongs to a lane.
    std::vector<std::unique_ptr<asio::io_context>> lanes;
    // What each lane's thread alone touches; the map itself is made before the lanes run and never changes.
    std::unordered_map<asio::io_context*, Lane> ofLane;
    asio::io_context io{1};
    std::size_t nextLane = 0;
    tcp::acceptor acceptor;
    asio::steady_timer retry;
    asio::steady_timer room;    // under the lock
    asio::steady_timer expiry;  // on the accepting's thread, of the longest waiting
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::vector<std::thread> threads;
    int port = 0;

    mutable std::mutex lock;  // of all below
    Placement placement;
    Placement::Id nextId = 0;
    std::unordered_map<Connection*, Open> open;
    std::unordered_set<Connection*> unlaned;           // of a lane not known, if any: told one by one
    std::unordered_map<Placement::Id, Queued> queued;  // those that wait
    std::vector<Quiet> quiet;                          // of those that may make room
    Placement::Spare<Known> spare;                     // kept by the last look
    std::vector<Known> lingering;                      // since the last look, while callers wait
    std::vector<std::pair<std::size_t, Known>> busy;   // and of the busy: the places that their address holds
    QuietBoard board;
    bool isAcceptPaused = false;  // as enough wait
    bool isQueueWatched = false;
    std::atomic<bool> isPressed = false;
    Steady::time_point lastPoke;
    Steady::time_point nextLook;  // when another open connection will be quiet enough to make room
    Steady::time_point lastLook;
    Steady::time_point lookAt = Steady::time_point::max();  // of the look that the room's timer waits for
    bool isPressNew = false;                                // the connections are still to be told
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
