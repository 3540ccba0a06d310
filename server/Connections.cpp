#include "server/Connections.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace torvek::standin {
namespace {

using Steady = std::chrono::steady_clock;

// The deepest a request goes is the library's matching of its path against the routes, which recurses for each
// character (some 600 bytes of stack each). No call of the game has a path of more than a hundred characters, so
// longer ones are refused before they are matched, and the stack holds three times the longest.
constexpr std::size_t MAX_PATH = 1024;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t STACK_BYTES = 8 << 20;  // the sanitizers' frames are several times larger
#else
constexpr std::size_t STACK_BYTES = 2 << 20;
#endif
constexpr auto THREAD_KEPT_IDLE = std::chrono::seconds(30);
constexpr std::size_t BUFFER_BYTES = 4096;
constexpr std::uint64_t MIN_BODY_RATE = 32 << 10;  // bytes a second: a slow mobile link sends more

int MillisUntil(Steady::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 1 << 30));
}

// Waits for the socket to become readable or writable; false when the time runs out or the wait fails.
bool Await(int socket, short events, Steady::time_point deadline) {
    pollfd one{socket, events, 0};
    for (;;) {
        const int ready = poll(&one, 1, MillisUntil(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Threads made on demand, each kept for a while once idle; a job waits only when the most are busy.
class GrowingPool : public httplib::TaskQueue {
public:
    explicit GrowingPool(std::size_t maxThreads) : maxThreads(maxThreads) {}

    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::vector<pthread_t> ended;
        std::function<void()> withoutThread;
        {
            const std::lock_guard guard(lock);
            ended.swap(exited);
            jobs.push_back(std::move(job));
            if (jobs.size() <= idle || live >= maxThreads || !Spawn()) wake.notify_one();
            if (live == 0) {
                // No thread could be had at all: the caller serves the connection rather than leave it waiting.
                withoutThread = std::move(jobs.front());
                jobs.pop_front();
            }
        }
        for (const pthread_t thread : ended) pthread_join(thread, nullptr);
        if (withoutThread) withoutThread();
    }

    void shutdown() override {
        std::vector<pthread_t> ended;
        {
            std::unique_lock guard(lock);
            isStopping = true;
            wake.notify_all();
            done.wait(guard, [this] { return live == 0; });
            ended.swap(exited);
        }
        for (const pthread_t thread : ended) pthread_join(thread, nullptr);
    }

private:
    // Under the lock. False when the system gives no more threads: the job then waits for a busy one.
    bool Spawn() {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, STACK_BYTES);
        pthread_t thread;
        const bool isMade = pthread_create(&thread, &attributes, &GrowingPool::Work, this) == 0;
        pthread_attr_destroy(&attributes);
        if (isMade) ++live;
        return isMade;
    }

    static void* Work(void* self) {
        static_cast<GrowingPool*>(self)->Serve();
        return nullptr;
    }

    void Serve() {
        std::unique_lock guard(lock);
        for (;;) {
            if (jobs.empty()) {
                if (isStopping) break;
                ++idle;
                const bool hasWork =
                    wake.wait_for(guard, THREAD_KEPT_IDLE, [this] { return !jobs.empty() || isStopping; });
                --idle;
                if (!hasWork) break;
                continue;
            }
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            guard.unlock();
            job();
            job = nullptr;
            guard.lock();
        }
        --live;
        exited.push_back(pthread_self());
        done.notify_all();
    }

    const std::size_t maxThreads;
    std::mutex lock;  // of all below
    std::condition_variable wake, done;
    std::deque<std::function<void()>> jobs;
    std::vector<pthread_t> exited;  // to be joined
    std::size_t live = 0, idle = 0;
    bool isStopping = false;
};

std::string AddressText(const sockaddr_storage& address, int& port) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    return text;
}

// One connection as the library reads and writes it. A request must be read whole by its deadline, which its head
// sets again when it is in; each read and write may also wait no longer than the longest silence.
class Connection : public httplib::Stream {
public:
    Connection(int socket, const ConnectionLimits& limits) : socket_(socket), limits(limits) {}

    // Waits for the next request to begin, until the given time.
    bool AwaitRequest(Steady::time_point until) const { return begin < end || Await(socket_, POLLIN, until); }

    void BeginRequest(Steady::time_point headDeadline) { deadline = headDeadline; }

    // The body, once the head is in, gets the head's time again and a second for each MIN_BODY_RATE bytes.
    void EndHead(std::uint64_t bodyBytes) {
        deadline = Steady::now() + limits.requestHead +
                   std::chrono::milliseconds(std::min<std::uint64_t>(bodyBytes, 1ULL << 40) * 1000 / MIN_BODY_RATE);
    }

    // A request that is late is refused even while its bytes keep coming.
    bool is_readable() const override {
        if (Steady::now() >= deadline) return false;
        return begin < end || Await(socket_, POLLIN, std::min(deadline, Steady::now() + limits.silence));
    }

    // A read has failed or run out of time: what follows on the connection can no longer be told apart.
    bool HasBroken() const { return hasBroken; }

    bool is_writable() const override { return Await(socket_, POLLOUT, Steady::now() + limits.silence); }

    ssize_t read(char* into, std::size_t size) override {
        if (!is_readable()) {
            hasBroken = true;
            return -1;
        }
        if (begin == end) {
            ssize_t got = 0;
            do {
                got = recv(socket_, buffer, sizeof buffer, 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) {
                hasBroken = true;
                return got;
            }
            begin = 0;
            end = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, end - begin);
        std::memcpy(into, buffer + begin, taken);
        begin += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* from, std::size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent = 0;
        do {
            sent = send(socket_, from, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip = getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? AddressText(address, port)
                                                                                       : std::string();
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ip = getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0 ? AddressText(address, port)
                                                                                       : std::string();
    }

    socket_t socket() const override { return socket_; }

private:
    const int socket_;
    const ConnectionLimits& limits;
    char buffer[BUFFER_BYTES];
    std::size_t begin = 0, end = 0;
    Steady::time_point deadline;
    bool hasBroken = false;
};

// The connection that this thread serves, told by the library's first look at a request that its head is read.
thread_local Connection* serving = nullptr;

}  // namespace

HttpServer::HttpServer(const ConnectionLimits& limits) : limits(limits) {
    new_task_queue = [max = limits.maxConnections] { return new GrowingPool(max); };
    set_keep_alive_max_count(limits.requestsOnAConnection);
    set_keep_alive_timeout(limits.idle.count());  // only told to the client, in the reply's "Keep-Alive"
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (serving) serving->EndHead(BodyBytes(request));
        if (request.path.size() <= MAX_PATH) return HandlerResponse::Unhandled;
        response.status = 414;
        response.set_header("Connection", "close");  // its body was never read
        return HandlerResponse::Handled;
    });
}

std::uint64_t HttpServer::BodyBytes(const httplib::Request& request) const {
    // Without a length, a body may be as long as any that is taken.
    const std::string length = request.get_header_value("Content-Length");
    if (!request.has_header("Content-Length")) return request.has_header("Transfer-Encoding") ? payload_max_length_ : 0;
    std::uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    return error == std::errc() && end == length.data() + length.size() ? bytes : payload_max_length_;
}

bool HttpServer::Open(socket_t socket) {
    const std::lock_guard guard(lock);
    if (isClosing) return false;
    open.insert(socket);
    return true;
}

void HttpServer::Close(socket_t socket) {
    // Under the lock, so that CloseConnections never reaches a number that the system has given out again.
    const std::lock_guard guard(lock);
    open.erase(socket);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

void HttpServer::CloseConnections() {
    const std::lock_guard guard(lock);
    isClosing = true;
    // The reading side only: a reply that is being written still leaves.
    for (const socket_t socket : open) shutdown(socket, SHUT_RD);
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    if (!Open(socket)) {
        close(socket);
        return false;
    }
    Connection connection(socket, limits);
    serving = &connection;
    const auto opened = Steady::now();
    bool isServed = false;
    for (std::size_t left = limits.requestsOnAConnection; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        // The first request must be whole by the deadline from the opening; a later one may wait for the idle
        // time, then has the same deadline from its first byte.
        const bool isFirst = left == limits.requestsOnAConnection;
        if (!connection.AwaitRequest(isFirst ? opened + limits.requestHead : Steady::now() + limits.idle)) break;
        connection.BeginRequest(isFirst ? opened + limits.requestHead : Steady::now() + limits.requestHead);
        bool isClosed = false;
        isServed = process_request(connection, left == 1, isClosed, nullptr);
        if (!isServed || isClosed || connection.HasBroken()) break;
    }
    serving = nullptr;
    Close(socket);
    return isServed;
}

}  // namespace torvek::standin
