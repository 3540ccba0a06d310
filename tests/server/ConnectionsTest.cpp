#include <chrono>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/socket.h>

#include "platform/Log.h"
#include "tests/server/RawConnection.h"
#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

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
    auto options = Options();
    options.settings.connectionsFromAnAddress = 1000;  // all come from the loopback
    server = std::make_unique<StandInServer>(options);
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

// A path is routed and logged as it was sent: "%2F" separates nothing, and a control byte written as %XX stays so,
// forging no line.
TEST_F(ServerTest, APathIsRoutedAndLoggedAsItWasSent) {
    Start();
    std::vector<std::string> lines;
    const Log::Observer observer([&lines](const Log::Entry& entry) { lines.emplace_back(entry.text); });
    const std::string newsletter = "/" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER;
    const std::pair<std::string, int> cases[] = {
        {newsletter, 200},
        {"/ktz21%2Fapi%2Fnewsletter", 404},
        {"/ktz21/api/%6Eewsletter", 404},
        {"/hosted/%0D%0AGET%20/forged%1B[2J%7F%25", 404},
    };
    for (const auto& [path, status] : cases) {
        const RawConnection connection(server->Port());
        connection.Send("GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(Statuses(connection.Received()), std::vector<int>{status}) << path;
    }
    server.reset();  // a line is written once its reply has left
    ASSERT_EQ(lines.size(), std::size(cases));
    for (const auto& [path, status] : cases) {
        EXPECT_THAT(lines, testing::Contains("GET " + path + " " + std::to_string(status)));
    }
}

TEST_F(ServerTest, AnOverlongPathIsRefusedAndTheServerGoesOn) {
    Start();
    Peer peer(server->Port(), "long-paths");
    const auto longPath = peer.Post(std::string(multiplayer::PLAY_FRIENDLY) + std::string(8000, 'A'));
    ASSERT_TRUE(longPath);
    EXPECT_EQ(longPath->status, 414) << longPath->body;
    EXPECT_EQ(peer.Hosted(hosted::GET_TITLE_DATA.path)->status, 200) << "on the same client";
}

// The headers that the library parses itself, and the request line, each as long as a head may be and longer,
// shaped as it reads them. None may fault the server: a header that the server has no use for is taken out
// before the library sees it, one that frames a body must be plain, and a head longer than its limit is refused.
TEST_F(ServerTest, NoHeadCanFaultTheServer) {
    Start();
    const std::string get = "GET /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER;
    const std::string post = "POST /" + std::string(hosted::LOGIN.path);
    struct Shape {
        std::string line;  // the request line's start
        std::string name;  // of the header, or empty for a longer request target
        std::string start, repeated;
    };
    const std::vector<Shape> shapes = {
        {get, "Range", "bytes=", "0-0,"},
        {post, "Range", "bytes=", "1-2, "},
        {post, "Content-Type", "multipart/form-data; boundary=", "b"},
        {post, "Content-Type", "application/x-www-form-urlencoded; a=", "&b="},
        {post, "Content-Length", "", "9"},
        {post, "Transfer-Encoding", "", "chunked, "},
        {post, "Content-Encoding", "", "gzip, "},
        {post, "Accept-Encoding", "", "gzip, br, deflate, "},
        {post, "Expect", "100-continue", " "},
        {post, "Connection", "", "keep-alive, close, "},
        {post, "REMOTE_ADDR", "", "1"},
        {post, "X-Forwarded-For", "", "203.0.113.9, "},
        {post, hosted::TICKET_HEADER, "", "t"},
        {get, "", "?email=", "%41"},
        {get, "", "/", "a/"},
        {post, "X-Many", "1\r\nX-Many: ", "1\r\nX-Many: "},
    };
    for (const Shape& shape : shapes) {
        for (const std::size_t length : {1000, 4000, 6000, 8000, 8200, 12000, 16000, 17000, 40000}) {
            std::string value = shape.start;
            while (value.size() < length) value += shape.repeated;
            std::string head = shape.line;
            if (shape.name.empty()) head += value;
            head += " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
            if (!shape.name.empty()) head += shape.name + ": " + value + "\r\n";
            const RawConnection connection(server->Port());
            connection.Send(head + (shape.line == post ? "Content-Length: 2\r\n\r\n{}" : "\r\n"));
            const auto statuses = Statuses(connection.Received());
            ASSERT_FALSE(statuses.empty()) << shape.name << " of " << length << " bytes had no answer";
            EXPECT_LT(statuses.front(), 500) << shape.name << " of " << length << " bytes";
        }
    }
    Peer after(server->Port(), "after-the-heads");
    EXPECT_FALSE(after.ticket.empty());
}

// A reply to a HEAD has no body; the refusal of a malformed request behind it on the connection has its own.
TEST_F(ServerTest, ARefusalBehindAHeadRequestCarriesItsBody) {
    Start();
    const RawConnection connection(server->Port());
    connection.Send("HEAD /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER +
                    " HTTP/1.1\r\nHost: x\r\n\r\nNO REQUEST\r\n\r\n");
    const std::string received = connection.Received(10s);
    EXPECT_EQ(Statuses(received).size(), 2U);
    EXPECT_TRUE(received.ends_with(R"({"error":"bad_request","message":"The request is malformed"})")) << received;
}

// Each of these requests is answered with one refusal before its body is read, and the connection closes: what
// follows it, here a second request, is never served.
TEST_F(ServerTest, ABodyThatIsFramedAmbiguouslyOrNotTakenIsRefusedBeforeItIsRead) {
    auto options = Options();
    options.settings.requestHeadSeconds = 300;  // no answer here waits for a deadline
    options.settings.silenceSeconds = 300;
    server = std::make_unique<StandInServer>(options);
    const std::string login = "POST /" + std::string(hosted::LOGIN.path) + " HTTP/1.1\r\nHost: x\r\n";
    const std::string json = "Content-Type: application/json\r\n";
    const std::string body = R"({"customId":"framed"})";  // 0x15 bytes
    const std::string length = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    const std::string next = "GET /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER + " HTTP/1.1\r\n\r\n";
    struct Case {
        const char* what;
        std::string request;
        int status;
    };
    const std::vector<Case> cases = {
        {"two lengths", login + json + length + "Content-Length: 0\r\n\r\n" + body, 400},
        {"a length and chunks", login + json + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
        {"a length that is no number", login + json + "Content-Length: +21\r\n\r\n" + body, 400},
        {"a length given twice in one line", login + json + "Content-Length: 21, 21\r\n\r\n" + body, 400},
        {"chunks named on a folded line",
         login + json + "Transfer-Encoding:\r\n chunked\r\n\r\n15\r\n" + body + "\r\n0\r\n\r\n", 400},
        {"chunks folded behind a tab",
         login + json + "Transfer-Encoding: chunked\r\n\t\r\n\r\n15\r\n" + body + "\r\n0\r\n\r\n", 400},
        {"a folded header", login + json + length + " folded\r\n\r\n" + body, 400},
        {"a bare CR", login + json + "X-A: 1\rContent-Length: 0\r\n" + length + "\r\n" + body, 400},
        {"a body in parts",
         login +
             "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 24\r\n\r\n--b\r\nX: 1\r\n\r\n1\r\n--b--",
         415},
        {"a compressed body", login + json + length + "Content-Encoding: gzip\r\n\r\n" + body, 415},
        {"a body on a GET",
         "GET /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER + " HTTP/1.1\r\n" + length + "\r\n" + body,
         400},
        {"more than the call takes", login + json + "Content-Length: 1000000000000\r\n\r\n{", 413},
        {"an upload without a ticket",
         "PUT /hosted/v1/files/upload?token=x HTTP/1.1\r\nX-Authorization: forged\r\nContent-Length: 16000000\r\n\r\n",
         401},
        {"a call that is not there", "POST /hosted/v1/nothing HTTP/1.1\r\nContent-Length: 16000000\r\n\r\n", 404},
        {"chunks in HTTP/1.0",
         "POST /" + std::string(hosted::LOGIN.path) + " HTTP/1.0\r\nConnection: keep-alive\r\n" + json +
             "Transfer-Encoding: chunked\r\n\r\n15\r\n" + body + "\r\n0\r\n\r\n",
         400},
    };
    for (const Case& each : cases) {
        const RawConnection connection(server->Port());
        connection.Send(each.request + next);
        EXPECT_EQ(Statuses(connection.Received()), std::vector<int>{each.status}) << each.what;
    }
}

// Only the head is looked at for folded lines: a body sent with it in one go may hold a line break and a space.
TEST_F(ServerTest, ABodySentWithItsHeadMayHoldWhatWouldBeAFoldInAHead) {
    Start();
    const std::string body = "{\"customId\":\r\n \"folded-body\"}";
    const RawConnection connection(server->Port());
    connection.Send("POST /" + std::string(hosted::LOGIN.path) +
                    " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body + "GET /" + std::string(multiplayer::ROOT) +
                    multiplayer::NEWSLETTER + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Statuses(connection.Received()), (std::vector<int>{200, 200}));
}

// A body in chunks is taken only as they are framed: a reader in front of the server that reads the others in its
// own way could hide a request in them, and a line of any length would be held in memory. What follows a refused
// body, here a second request, is never served.
TEST_F(ServerTest, AChunkedBodyIsTakenOnlyWhenItIsFramedStrictly) {
    auto options = Options();
    options.settings.requestHeadSeconds = 300;  // no answer here waits for a deadline
    options.settings.silenceSeconds = 300;
    server = std::make_unique<StandInServer>(options);
    const std::string login = "POST /" + std::string(hosted::LOGIN.path) +
                              " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked"
                              "\r\n\r\n";
    const std::string json = R"({"customId":"chunked"})";  // 0x16 bytes
    const std::string next =
        "GET /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER + " HTTP/1.1\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* what;
        std::string chunks;
        std::vector<int> statuses;
    };
    const std::vector<Case> cases = {
        {"framed", "16\r\n" + json + "\r\n0\r\n\r\n", {200, 200}},
        {"in two, with leading zeros and extensions",
         "00010 ; a=b\r\n" + json.substr(0, 16) + "\r\n6;c\r\n" + json.substr(16) + "\r\n0;end\r\n\r\n",
         {200, 200}},
        {"a size with a sign", "+16\r\n" + json + "\r\n0\r\n\r\n", {400}},
        {"a size that ends in a space", "1 6\r\n" + json + "\r\n0\r\n\r\n", {400}},
        {"a size beyond any body", "1000000000000000\r\n" + json + "\r\n0\r\n\r\n", {400}},
        {"lines ended by LF alone", "16\n" + json + "\n0\n\n", {400}},
        {"data without its CR LF", "16\r\n" + json + "0\r\n\r\n", {400}},
        {"a trailer", "16\r\n" + json + "\r\n0\r\nX-After: 1\r\n\r\n", {400}},
        {"an extension of 64 KiB", "16;" + std::string(64 << 10, 'e') + "\r\n" + json + "\r\n0\r\n\r\n", {400}},
    };
    for (const Case& each : cases) {
        const RawConnection connection(server->Port());
        connection.Send(login + each.chunks + next);
        EXPECT_EQ(Statuses(connection.Received()), each.statuses) << each.what;
    }
}

// A body that ends early is answered with what ended it: the peer (400), its slowness (408) or the server's stop
// (503).
TEST_F(ServerTest, ABodyCutShortIsAnsweredWithWhatEndedIt) {
    auto options = Options();
    options.settings.requestHeadSeconds = 1;
    server = std::make_unique<StandInServer>(options);
    // A lineup, whose call takes a body of 1 MiB.
    const std::string lineup = "POST /" + std::string(multiplayer::ROOT) + multiplayer::LINEUP +
                               " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Content-Length: 1000000\r\n";

    const RawConnection ended(server->Port());
    ended.Send(lineup + "\r\nteam=");
    shutdown(ended.socket, SHUT_WR);
    EXPECT_EQ(Statuses(ended.Received()), std::vector<int>{400});

    // A byte every tenth of a second, well within the longest silence, but far below the slowest link allowed:
    // cut off after the head's time, long before the time that its length would give.
    const Tricklers slow(server->Port(), 1, lineup + "\r\n{", " ");
    EXPECT_EQ(Statuses(slow.connections[0]->Received(15s)), std::vector<int>{408});

    const RawConnection stopped(server->Port());
    stopped.Send(lineup + "Expect: 100-continue\r\n\r\n{");
    char continued[64] = "";
    ASSERT_GT(recv(stopped.socket, continued, sizeof continued - 1, 0), 0);
    ASSERT_EQ(Statuses(continued), std::vector<int>{100}) << "the head is read";
    server.reset();
    EXPECT_EQ(Statuses(stopped.Received()), std::vector<int>{503});
}

// With one thread for all, and deadlines too long to matter, a connection that waits for the thread still has its
// call answered: one that has sent nothing, or a kept-alive one that has nothing to do, gives the thread up, and so
// does a body that comes more slowly than the slowest link allowed.
TEST_F(ServerTest, AConnectionThatWaitsForAThreadTakesItFromOneThatHoldsItIdleOrSlowly) {
    auto options = Options();
    options.settings.maxConnections = 1;
    options.settings.requestHeadSeconds = 300;
    options.settings.idleSeconds = 300;
    options.settings.silenceSeconds = 300;
    server = std::make_unique<StandInServer>(options);
    const auto login = [this] {
        httplib::Client http("127.0.0.1", server->Port());
        http.set_read_timeout(30s);
        hosted::LoginRequest request;
        request.customId = "waiting";
        const auto reply =
            http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(request), "application/json");
        return reply ? reply->status : 0;
    };

    const RawConnection silent(server->Port());
    EXPECT_EQ(login(), 200);
    EXPECT_TRUE(silent.IsClosedWithin(30s));

    const RawConnection idle(server->Port());
    idle.Send("GET /" + std::string(multiplayer::ROOT) + multiplayer::ACTIVE_TOURNAMENT + " HTTP/1.1\r\n\r\n");
    char answer[16] = "";
    ASSERT_GT(recv(idle.socket, answer, sizeof answer, 0), 0) << "answered, and kept alive";
    EXPECT_EQ(login(), 200);

    const RawConnection slow(server->Port());
    slow.Send("POST /" + std::string(hosted::LOGIN.path) + " HTTP/1.1\r\nContent-Length: 1000\r\n\r\n{");
    EXPECT_EQ(login(), 200);
    EXPECT_EQ(Statuses(slow.Received()), std::vector<int>{408});
}

// Each row: the trusted proxies, and what a third connection from the loopback is answered while two are open.
TEST_F(ServerTest, AnAddressHoldsOnlySoManyConnectionsUnlessItIsATrustedProxy) {
    const std::string request =
        "GET /" + std::string(multiplayer::ROOT) + multiplayer::ACTIVE_TOURNAMENT + " HTTP/1.1\r\n\r\n";
    const auto firstStatus = [&](const RawConnection& connection) {
        connection.Send(request);
        char answer[16] = "";
        return recv(connection.socket, answer, sizeof answer - 1, 0) > 0 ? Statuses(answer).front() : 0;
    };
    for (const auto& [proxies, third] :
         std::vector<std::pair<std::vector<std::string>, int>>{{{}, 429}, {{"127.0.0.1"}, 401}}) {
        auto options = Options();
        options.settings.connectionsFromAnAddress = 2;
        options.settings.trustedProxies = proxies;
        server = std::make_unique<StandInServer>(options);
        const RawConnection first(server->Port()), second(server->Port());
        ASSERT_EQ(firstStatus(first), 401) << "answered (no ticket), and kept alive";
        ASSERT_EQ(firstStatus(second), 401);
        const RawConnection another(server->Port());
        EXPECT_EQ(firstStatus(another), third);
        const RawConnection elsewhere(server->Port(), "127.0.0.2");
        EXPECT_EQ(firstStatus(elsewhere), 401) << "another address is served";
        server.reset();
    }
}

}  // namespace
}  // namespace torvek::test
