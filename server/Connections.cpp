#include "server/Connections.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/CallerAddress.h"

namespace torvek::standin {
namespace {

using Steady = std::chrono::steady_clock;
constexpr auto npos = std::string_view::npos;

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
constexpr std::size_t MAX_HEAD = 16 << 10;         // a request line and its headers; the game's are some 500 bytes
constexpr std::uint64_t MIN_BODY_RATE = 32 << 10;  // bytes a second: a slow mobile link sends more
constexpr std::size_t MAPPED_APART = 256 << 10;    // allocations of this size or more
constexpr auto LINGER = std::chrono::seconds(2);
constexpr auto PRESSURE_CHECK = std::chrono::milliseconds(100);  // how often a wait looks at the queue
constexpr auto PRESSED_START = std::chrono::seconds(2);

// The headers that the library reads although this server has no use for them: they are taken out of the head
// before the library sees it. It parses "Range" with a pattern that recurses for each range, and it adds the
// other four itself, after any that the peer sent.
constexpr std::string_view IGNORED_HEADERS[] = {"Range", "REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"};

// The queue time of the connection that this thread has just taken up.
thread_local Steady::time_point queuedAt;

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
    GrowingPool(std::size_t maxThreads, std::atomic<std::ptrdiff_t>& waiting)
        : maxThreads(maxThreads), waiting(waiting) {}

    ~GrowingPool() override { shutdown(); }

    void enqueue(std::function<void()> job) override {
        std::vector<pthread_t> ended;
        std::function<void()> withoutThread;
        {
            const std::lock_guard guard(lock);
            ended.swap(exited);
            jobs.emplace_back(std::move(job), Steady::now());
            if (jobs.size() <= idle || live >= maxThreads || !Spawn()) wake.notify_one();
            if (live == 0) {
                // No thread could be had at all: the caller serves the connection rather than leave it waiting.
                withoutThread = std::move(jobs.front().first);
                jobs.pop_front();
            }
            Count();
        }
        for (const pthread_t thread : ended) pthread_join(thread, nullptr);
        if (withoutThread) {
            queuedAt = Steady::now();
            withoutThread();
        }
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
    // Under the lock: the jobs that no idle thread is there to take.
    void Count() { waiting = static_cast<std::ptrdiff_t>(jobs.size()) - static_cast<std::ptrdiff_t>(idle); }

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
                Count();
                const bool hasWork =
                    wake.wait_for(guard, THREAD_KEPT_IDLE, [this] { return !jobs.empty() || isStopping; });
                --idle;
                Count();
                if (!hasWork) break;
                continue;
            }
            std::function<void()> job = std::move(jobs.front().first);
            queuedAt = jobs.front().second;
            jobs.pop_front();
            Count();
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
    std::atomic<std::ptrdiff_t>& waiting;
    std::mutex lock;  // of all below
    std::condition_variable wake, done;
    std::deque<std::pair<std::function<void()>, Steady::time_point>> jobs;  // and when each came
    std::vector<pthread_t> exited;                                          // to be joined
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

// The peer as the cap on an address counts it: an IPv4 address as it is, also when mapped into IPv6, and an IPv6
// one by its first 64 bits (what one home or one machine is given). A trusted proxy, which relays many callers,
// is not counted: nothing is returned for it.
std::optional<std::string> AddressGroup(int socket, const std::vector<std::string>& uncounted) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::string();
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
    }
    const std::string peer = NormalAddress(text);
    const auto isPeer = [&](const std::string& proxy) { return NormalAddress(proxy) == peer; };
    if (std::ranges::any_of(uncounted, isPeer)) return std::nullopt;
    return AddressBucket(peer);
}

// A request refused on its head alone, before the library parses it.
struct Refusal {
    int status = 0;
    const char* error = "";
    const char* message = "";
};

const Refusal MALFORMED{400, "bad_request", "The request is malformed"};

bool IsSame(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != npos;
}

// Checks a head, which ends with its empty line, and writes it again without the headers that are ignored. Each
// line must end with CR LF and hold no other CR; a header needs a name of its own characters and a colon right
// after it. The body is framed one way only: one Content-Length of digits, or chunks.
std::optional<Refusal> CheckHead(std::string_view head, std::string& cleaned, bool& isChunked) {
    cleaned.clear();
    if (head.find('\0') != npos) return MALFORMED;
    int lengths = 0, transferEncodings = 0;
    for (std::size_t at = 0, lineNumber = 0; at < head.size(); ++lineNumber) {
        const std::size_t newline = head.find('\n', at);
        const std::string_view line = head.substr(at, newline + 1 - at);
        at = newline + 1;
        if (line.size() < 2 || line[line.size() - 2] != '\r') return MALFORMED;
        const std::string_view text = line.substr(0, line.size() - 2);
        if (text.find('\r') != npos) return MALFORMED;
        if (lineNumber == 0 || text.empty()) {  // the request line, which the library checks, and the end
            cleaned += line;
            continue;
        }
        const std::size_t colon = text.find(':');
        if (colon == npos || colon == 0 || !std::ranges::all_of(text.substr(0, colon), IsNameCharacter)) {
            return MALFORMED;  // a folded line too
        }
        const std::string_view name = text.substr(0, colon);
        std::string_view value = text.substr(colon + 1);
        value.remove_prefix(std::min(value.size(), value.find_first_not_of(" \t")));
        value.remove_suffix(value.size() - std::min(value.size(), value.find_last_not_of(" \t") + 1));
        if (IsSame(name, "Content-Length")) {
            const bool isNumber = !value.empty() && value.size() <= 18 &&
                                  std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
            if (++lengths > 1 || !isNumber) return MALFORMED;
        } else if (IsSame(name, "Transfer-Encoding")) {
            if (++transferEncodings > 1 || value != "chunked") return MALFORMED;  // one spelling, read alike by all
        } else if (IsSame(name, "Content-Encoding")) {
            // No client of the game compresses what it sends, and an inflated body would outgrow what was sent.
            if (!IsSame(value, "identity")) return Refusal{415, "unsupported_body", "Bodies are taken uncompressed"};
            continue;
        } else if (IsSame(name, "Content-Type")) {
            // The library would take it apart in parts, for which no route has a reader.
            if (value.size() >= 10 && IsSame(value.substr(0, 10), "multipart/")) {
                return Refusal{415, "unsupported_body", "No call takes a body in parts"};
            }
        } else if (std::ranges::any_of(IGNORED_HEADERS,
                                       [&](std::string_view ignored) { return IsSame(name, ignored); })) {
            continue;
        }
        cleaned += line;
    }
    if (lengths > 0 && transferEncodings > 0) return MALFORMED;
    isChunked = transferEncodings > 0;
    return std::nullopt;
}

// Follows a chunked body as the library reads it, and stops it where its framing breaks: a chunk's size in hex
// digits, an extension after ';' that is passed over, each line ended by CR LF, each chunk's data by CR LF, and no
// trailer after the last chunk (the library takes none). The library would keep a line of any length in memory,
// and read some malformed sizes otherwise than a proxy in front of it.
class ChunkedFraming {
public:
    // False once the bytes, which follow those given before, break the framing.
    bool Take(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size() && !isBroken;) {
            if (step == Step::Done) break;
            if (step == Step::Data) {
                const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(left, bytes.size() - i));
                left -= taken;
                i += taken;
                if (left == 0) step = Step::DataCr;
                continue;
            }
            Next(bytes[i++]);
        }
        return !isBroken;
    }

private:
    enum class Step { Size, AfterSize, Extension, SizeLf, Data, DataCr, DataLf, End, EndLf, Done };

    static constexpr std::size_t MAX_LINE = 1024;
    static constexpr int MAX_DIGITS = 15;  // far beyond any body that a call takes, and no overflow

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    void Next(char c) {
        const auto fail = [this] { isBroken = true; };
        const bool isLine = step == Step::Size || step == Step::AfterSize || step == Step::Extension;
        if (isLine && ++lineBytes > MAX_LINE) return fail();
        switch (step) {
            case Step::Size:
                if (const int digit = HexDigit(c); digit >= 0) {
                    if ((left > 0 || digit > 0) && ++digits > MAX_DIGITS) return fail();  // leading zeros aside
                    left = left * 16 + static_cast<std::uint64_t>(digit);
                    return;
                }
                if (lineBytes == 1) return fail();  // no digit
                if (c == ' ' || c == '\t') {
                    step = Step::AfterSize;
                    return;
                }
                [[fallthrough]];
            case Step::AfterSize:
                if (c == ' ' || c == '\t') return;
                if (c == ';') {
                    step = Step::Extension;
                    return;
                }
                if (c == '\r' && step == Step::Size) {
                    step = Step::SizeLf;
                    return;
                }
                return fail();
            case Step::Extension:
                if (c == '\r') step = Step::SizeLf;
                if (c == '\n' || c == '\0') fail();
                return;
            case Step::SizeLf:
                if (c != '\n') return fail();
                step = left == 0 ? Step::End : Step::Data;
                digits = 0;
                lineBytes = 0;
                return;
            case Step::DataCr:
                if (c != '\r') return fail();
                step = Step::DataLf;
                return;
            case Step::DataLf:
                if (c != '\n') return fail();
                step = Step::Size;
                return;
            case Step::End:
                if (c != '\r') return fail();
                step = Step::EndLf;
                return;
            case Step::EndLf:
                if (c != '\n') return fail();
                step = Step::Done;
                return;
            case Step::Data:
            case Step::Done: return;
        }
    }

    Step step = Step::Size;
    std::uint64_t left = 0;  // the size being read, then the data of the chunk still to come
    int digits = 0;          // of the size, after its leading zeros
    std::size_t lineBytes = 0;
    bool isBroken = false;
};

const char* Reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 415: return "Unsupported Media Type";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        default: return "Refused";
    }
}

std::string RefusalText(const Refusal& refusal) {
    const std::string body =
        std::string(R"({"error":")") + refusal.error + R"(","message":")" + refusal.message + R"("})";
    return "HTTP/1.1 " + std::to_string(refusal.status) + " " + Reason(refusal.status) +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// One connection as the library reads and writes it. A request's head must be in by its deadline; each byte of
// its body then earns the time that the slowest link allowed takes for it, after a start of the head's time, and
// the body's whole deadline follows from the most that its route takes. Each read and write may also wait no
// longer than the longest silence.
class Connection : public httplib::Stream {
public:
    enum class Head { Ready, Gone, Refused };

    Connection(int socket, const ConnectionLimits& limits, std::atomic<std::ptrdiff_t>& waiting)
        : socket_(socket), limits(limits), waiting(waiting) {}

    // Waits for the first request to begin, until the given time; but while other connections wait for a thread,
    // only for the shorter start from the connection's opening.
    bool AwaitRequest(Steady::time_point opened, Steady::time_point until) const {
        if (at < input.size()) return true;
        for (;;) {
            const auto now = Steady::now();
            const auto by = waiting.load() > 0 ? std::min(until, opened + PRESSED_START) : until;
            if (Await(socket_, POLLIN, std::clamp(by, now, now + PRESSURE_CHECK))) return true;
            if (Steady::now() >= by) return false;
        }
    }

    // Waits for a later request, until the given time; but while other connections wait for a thread, a kept-alive
    // one that has nothing to do gives its thread up to one of them.
    bool AwaitNextRequest(Steady::time_point until) {
        if (at < input.size()) return true;
        for (;;) {
            if (Await(socket_, POLLIN, std::min(until, Steady::now() + PRESSURE_CHECK))) return true;
            if (Steady::now() >= until) return false;
            for (std::ptrdiff_t queued = waiting.load(); queued > 0;) {
                if (waiting.compare_exchange_weak(queued, queued - 1)) return false;
            }
        }
    }

    void BeginRequest(Steady::time_point headDeadline) {
        begunAt = Steady::now();
        deadline = headDeadline;
        isInBody = false;
        chunks.reset();
    }

    // Reads the request's head whole, and leaves it checked and cleaned for the library to parse. Gone when the
    // peer leaves or its time runs out first.
    Head ReadHead(Refusal& refusal) {
        for (std::size_t scanned = 0;;) {  // of the bytes from `at` on
            const std::size_t end = input.find("\r\n\r\n", at + scanned);
            if (end != npos && end + 4 - at <= MAX_HEAD) {
                std::string cleaned;
                bool isChunked = false;
                const auto refused = CheckHead(std::string_view(input).substr(at, end + 4 - at), cleaned, isChunked);
                if (refused) {
                    refusal = *refused;
                    return Head::Refused;
                }
                if (isChunked) chunks.emplace();
                input = cleaned + input.substr(end + 4);
                at = 0;
                return Head::Ready;
            }
            if (end != npos || input.size() - at > MAX_HEAD) {
                refusal = {431, "head_too_large", "The request's head is too long"};
                return Head::Refused;
            }
            scanned = std::max<std::size_t>(input.size() - at, 3) - 3;
            if (!Fill()) return Head::Gone;
        }
    }

    // The head is in, and the body may be as long as that.
    void EndHead(std::uint64_t mostBodyBytes) {
        isInBody = true;
        bodyStart = Steady::now();
        bodyBytes = 0;
        deadline = bodyStart + limits.requestHead + Earned(mostBodyBytes);
    }

    // After a reply that leaves a body unread: the peer may still be sending it, and would lose the reply to a
    // reset if the connection closed on what it sent. What comes for a little while is taken and passed over.
    void Linger() {
        shutdown(socket_, SHUT_WR);
        const auto until = Steady::now() + LINGER;
        char scrap[BUFFER_BYTES];
        while (Await(socket_, POLLIN, until) && recv(socket_, scrap, sizeof scrap, 0) > 0) {
        }
    }

    void Refuse(const Refusal& refusal) {
        const std::string text = RefusalText(refusal);
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = write(text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
    }

    // A request that is late is refused even while its bytes keep coming.
    bool is_readable() const override { return Steady::now() < ReadBy() && (at < input.size() || AwaitBytes()); }

    // A read has failed or run out of time: what follows on the connection can no longer be told apart.
    bool HasBroken() const { return hasBroken; }

    // The library has taken the head that it parsed, rather than refused it: what follows is this request's.
    bool IsHeadTaken() const { return isInBody; }
    bool HasTimedOut() const { return hasTimedOut; }

    bool is_writable() const override { return Await(socket_, POLLOUT, Steady::now() + limits.silence); }

    ssize_t read(char* into, std::size_t size) override {
        if (at == input.size() && !Fill()) return -1;
        const std::size_t taken = std::min(size, input.size() - at);
        if (isInBody && chunks && !chunks->Take(std::string_view(input).substr(at, taken))) {
            hasBroken = true;
            return -1;
        }
        std::memcpy(into, input.data() + at, taken);
        at += taken;
        if (isInBody) bodyBytes += taken;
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

    bool mustClose = false;  // once this reply is sent

private:
    static std::chrono::microseconds Earned(std::uint64_t bytes) {
        return std::chrono::microseconds(std::min<std::uint64_t>(bytes, 1ULL << 40) * 1'000'000 / MIN_BODY_RATE);
    }

    // While other connections wait for a thread, a head or a body gets a shorter start: the peers that hold their
    // threads longest for the fewest bytes give them up first.
    Steady::time_point ReadBy() const {
        const bool isPressed = waiting.load() > 0;
        const auto start = isPressed ? std::min<std::chrono::nanoseconds>(limits.requestHead, PRESSED_START)
                                     : std::chrono::nanoseconds(limits.requestHead);
        if (isInBody) return std::min(deadline, bodyStart + start + Earned(bodyBytes));
        return isPressed ? std::min(deadline, begunAt + start) : deadline;
    }

    bool AwaitBytes() const {
        const auto quietUntil = Steady::now() + limits.silence;
        for (;;) {
            const auto now = Steady::now();
            const auto by = std::min(ReadBy(), quietUntil);
            if (now >= by) return false;
            if (Await(socket_, POLLIN, std::min(by, now + PRESSURE_CHECK))) return true;
        }
    }

    // Takes what the peer has sent, waiting for it as long as it may take. False when the time runs out or the
    // peer has gone, which breaks the connection.
    bool Fill() {
        if (!AwaitBytes()) {
            hasBroken = hasTimedOut = true;
            return false;
        }
        if (at == input.size()) {
            input.clear();
            at = 0;
        }
        const std::size_t had = input.size();
        input.resize(had + BUFFER_BYTES);
        ssize_t got = 0;
        do {
            got = recv(socket_, input.data() + had, BUFFER_BYTES, 0);
        } while (got < 0 && errno == EINTR);
        input.resize(had + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got <= 0) hasBroken = true;
        return got > 0;
    }

    const int socket_;
    const ConnectionLimits& limits;
    std::atomic<std::ptrdiff_t>& waiting;
    std::string input;  // from `at` on, not yet read: the cleaned head, then what followed it
    std::size_t at = 0;
    Steady::time_point begunAt, deadline, bodyStart;
    bool isInBody = false;
    std::uint64_t bodyBytes = 0;           // read of this body so far
    std::optional<ChunkedFraming> chunks;  // of a body that comes in chunks
    bool hasBroken = false, hasTimedOut = false;
};

// The connection that this thread serves, told by the library's first look at a request that its head is read.
thread_local Connection* serving = nullptr;

}  // namespace

HttpServer::HttpServer(const ConnectionLimits& limits, Admission admission)
    : limits(limits), admission(std::move(admission)) {
    // Otherwise the allocator raises this threshold to the size of the first large body that it gives back, and
    // later bodies of that size stay in the pool of their thread once they end, for as long as the process lives.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(MAPPED_APART));
    new_task_queue = [this] { return new GrowingPool(this->limits.maxConnections, waiting); };
    set_keep_alive_max_count(limits.requestsOnAConnection);
    set_keep_alive_timeout(limits.idle.count());  // only told to the client, in the reply's "Keep-Alive"
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.path.size() > MAX_PATH) {
            response.status = 414;
            CloseAfterReply(response);
            return HandlerResponse::Handled;
        }
        const auto mostBodyBytes = this->admission ? this->admission(request, response) : DeclaredBody(request);
        if (!mostBodyBytes) {
            CloseAfterReply(response);
            return HandlerResponse::Handled;
        }
        if (serving) serving->EndHead(*mostBodyBytes);
        return HandlerResponse::Unhandled;
    });
}

std::optional<std::uint64_t> HttpServer::DeclaredBody(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) {
        return request.has_header("Transfer-Encoding") ? std::nullopt : std::optional<std::uint64_t>(0);
    }
    // Digits alone, which the check of the head has made sure of.
    const std::string length = request.get_header_value("Content-Length");
    std::uint64_t bytes = 0;
    std::from_chars(length.data(), length.data() + length.size(), bytes);
    return bytes;
}

bool HttpServer::Hold(std::size_t bytes) {
    std::uint64_t had = held.load();
    do {
        if (had + bytes > limits.bodyBytesHeld) return false;
    } while (!held.compare_exchange_weak(had, had + bytes));
    return true;
}

void HttpServer::Release(std::size_t bytes) {
    held -= bytes;
}

int HttpServer::CutShortStatus() {
    {
        const std::lock_guard guard(lock);
        if (isClosing) return 503;
    }
    return serving && serving->HasTimedOut() ? 408 : 400;
}

void HttpServer::CloseAfterReply(httplib::Response& response) {
    response.set_header("Connection", "close");
    if (serving) serving->mustClose = true;
}

HttpServer::Opening HttpServer::Open(socket_t socket, const std::optional<std::string>& address) {
    const std::lock_guard guard(lock);
    if (isClosing) return Opening::Closing;
    if (address) {
        std::size_t& fromAddress = openFromAddress[*address];
        if (fromAddress >= limits.connectionsFromAnAddress) return Opening::TooMany;
        ++fromAddress;
    }
    open.insert(socket);
    return Opening::Open;
}

void HttpServer::Close(socket_t socket, const std::optional<std::string>& address) {
    // Under the lock, so that CloseConnections never reaches a number that the system has given out again.
    const std::lock_guard guard(lock);
    if (open.erase(socket) > 0 && address) {
        const auto found = openFromAddress.find(*address);
        if (--found->second == 0) openFromAddress.erase(found);
    }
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
    // The first request's deadline counts from the connection's opening, which is when it was queued.
    const auto opened = queuedAt;
    const std::optional<std::string> address = AddressGroup(socket, limits.trustedProxies);
    switch (Open(socket, address)) {
        case Opening::Closing: close(socket); return false;
        case Opening::TooMany: {
            const std::string text =
                RefusalText({429, "too_many_connections", "This address has too many connections open"});
            send(socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            Close(socket, address);
            return false;
        }
        case Opening::Open: break;
    }
    Connection connection(socket, limits, waiting);
    serving = &connection;
    bool isServed = false;
    for (std::size_t left = limits.requestsOnAConnection; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        // The first request must be whole by the deadline from the opening; a later one may wait for the idle
        // time, then has the same deadline from its first byte.
        const bool isFirst = left == limits.requestsOnAConnection;
        if (isFirst ? !connection.AwaitRequest(opened, opened + limits.requestHead)
                    : !connection.AwaitNextRequest(Steady::now() + limits.idle)) {
            break;
        }
        connection.BeginRequest(isFirst ? opened + limits.requestHead : Steady::now() + limits.requestHead);
        Refusal refusal;
        const Connection::Head head = connection.ReadHead(refusal);
        if (head == Connection::Head::Refused) {
            connection.Refuse(refusal);
            connection.Linger();
        }
        if (head != Connection::Head::Ready) break;
        bool isClosed = false;
        isServed = process_request(connection, left == 1, isClosed, nullptr);
        if (connection.mustClose && !connection.HasBroken()) connection.Linger();
        if (!isServed || isClosed || !connection.IsHeadTaken() || connection.HasBroken() || connection.mustClose) {
            break;
        }
    }
    serving = nullptr;
    Close(socket, address);
    return isServed;
}

}  // namespace torvek::standin
