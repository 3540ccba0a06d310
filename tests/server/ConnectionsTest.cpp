#include <chrono>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

// A plain connection to the server, for peers that the HTTP client cannot play: those that never finish.
class RawConnection {
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~RawConnection() { close(socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void Send(const std::string& text) const { send(socket, text.data(), text.size(), MSG_NOSIGNAL); }

    // True when the server closes the connection within that time; what it sends before is passed over.
    bool IsClosedWithin(std::chrono::seconds wait) const {
        const timeval limit{static_cast<time_t>(wait.count()), 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        char text[4096];
        for (int reads = 0; reads < 256; ++reads) {
            const ssize_t got = recv(socket, text, sizeof text, 0);
            if (got <= 0) return got == 0 || errno == ECONNRESET;  // a reset for lines that it never read
        }
        return false;
    }

    const int socket;
};

// Connections that send the start of a request, then a little more of it every tenth of a second, never finishing
// it, until told to stop (a minute at most). By default they send the head a line at a time.
class Tricklers {
public:
    Tricklers(int port, int count, const std::string& start = "POST /hosted/v1/login HTTP/1.1\r\n",
              const std::string& more = "X-Waiting: 1\r\n") {
        for (int i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port));
            connections.back()->Send(start);
        }
        feeding = std::thread([this, more] {
            for (int round = 0; round < 600 && !isDone; ++round) {
                for (const auto& connection : connections) connection->Send(more);
                std::this_thread::sleep_for(100ms);
            }
        });
    }
    ~Tricklers() {
        isDone = true;
        feeding.join();
    }

    std::vector<std::unique_ptr<RawConnection>> connections;

private:
    std::atomic<bool> isDone = false;
    std::thread feeding;
};

TEST_F(ServerTest, ALoginIsAnsweredWhileManyConnectionsHoldBackTheirRequests) {
    Start();
    // More of them than there used to be threads for all connections, and each keeps the server waiting for its
    // next line well within the longest silence.
    const Tricklers slow(server->Port(), 100);
    httplib::Client http("127.0.0.1", server->Port());
    http.set_connection_timeout(30s);
    http.set_read_timeout(30s);
    hosted::LoginRequest login;
    login.customId = "patient";
    const auto reply = http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(login), "application/json");
    ASSERT_TRUE(reply) << httplib::to_string(reply.error());
    EXPECT_EQ(reply->status, 200);
}

TEST_F(ServerTest, ConnectionsThatNeverFinishARequestAreClosed) {
    auto options = Options();
    options.settings.requestHeadSeconds = 1;
    options.settings.idleSeconds = 1;
    server = std::make_unique<StandInServer>(options);

    const RawConnection silent(server->Port());
    const Tricklers trickling(server->Port(), 1);
    const Tricklers slowBody(server->Port(), 1,
                             "POST /hosted/v1/login HTTP/1.1\r\nContent-Type: application/json\r\n"
                             "Content-Length: 100000\r\n\r\n{\"customId\":\"",
                             "a");
    const RawConnection idle(server->Port());
    idle.Send("GET /" + std::string(multiplayer::ROOT) + multiplayer::ACTIVE_TOURNAMENT + " HTTP/1.1\r\n\r\n");
    char answer[16] = "";
    ASSERT_GT(recv(idle.socket, answer, sizeof answer, 0), 0) << "a whole request is answered";

    EXPECT_TRUE(silent.IsClosedWithin(30s));
    EXPECT_TRUE(trickling.connections[0]->IsClosedWithin(30s));
    EXPECT_TRUE(slowBody.connections[0]->IsClosedWithin(30s));
    EXPECT_TRUE(idle.IsClosedWithin(30s));
}

TEST_F(ServerTest, AnOverlongPathIsRefusedAndTheServerGoesOn) {
    Start();
    Peer peer(server->Port(), "long-paths");
    const auto longPath = peer.Post(std::string(multiplayer::PLAY_FRIENDLY) + std::string(8000, 'A'));
    ASSERT_TRUE(longPath);
    EXPECT_EQ(longPath->status, 414) << longPath->body;
    EXPECT_EQ(peer.Hosted(hosted::GET_TITLE_DATA.path)->status, 200) << "on the same client";
}

}  // namespace
}  // namespace torvek::test
