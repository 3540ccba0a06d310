#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

#include "tests/server/RawConnection.h"
#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

const std::string NEWSLETTER = "GET /" + std::string(multiplayer::ROOT) + multiplayer::NEWSLETTER + " HTTP/1.1\r\n";
const std::string LOGIN = "POST /" + std::string(hosted::LOGIN.path) + " HTTP/1.1\r\n";

// A login's body of exactly that many bytes.
std::string LoginBody(const std::string& customId, std::size_t bytes) {
    std::string body = R"({"customId":")" + customId + R"("})";
    body.resize(bytes, ' ');
    return body;
}

class AdmissionTest : public ServerTest {
protected:
    // No answer here waits for a deadline.
    void StartPatient(const std::function<void(ServerSettings&)>& change = {}) {
        auto options = Options();
        options.settings.requestHeadSeconds = 300;
        options.settings.silenceSeconds = 300;
        options.settings.idleSeconds = 300;
        if (change) change(options.settings);
        server = std::make_unique<StandInServer>(options);
    }
};

TEST_F(AdmissionTest, KeptAliveConnectionsKeepTheirIdleTimeBesideABurstOfNewOnes) {
    StartPatient([](ServerSettings& settings) {
        settings.maxConnections = 1000;
        settings.connectionsFromAnAddress = 1000;  // all come from the loopback
    });
    constexpr int COUNT = 300;
    std::vector<std::unique_ptr<RawConnection>> idle, burst;
    for (int i = 0; i < COUNT; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server->Port()));
        idle.back()->Send(NEWSLETTER + "\r\n");
        ASSERT_EQ(idle.back()->NextReply(), 200) << i;
    }
    for (int i = 0; i < COUNT; ++i) {
        burst.push_back(std::make_unique<RawConnection>(server->Port()));
        burst.back()->Send(NEWSLETTER + "\r\n");
    }
    for (int i = 0; i < COUNT; ++i) EXPECT_EQ(burst[i]->NextReply(), 200) << "new " << i;
    int closed = 0;
    for (const auto& connection : idle) closed += connection->IsOpenAndQuiet() ? 0 : 1;
    EXPECT_EQ(closed, 0);
    for (int i = 0; i < COUNT; ++i) {
        idle[i]->Send(NEWSLETTER + "\r\n");
        EXPECT_EQ(idle[i]->NextReply(), 200) << "kept alive " << i;
    }
}

// Out of room, a connection that has yet to send a whole request makes room before a kept-alive one, even one that
// has been idle longer; the one that waited is served.
TEST_F(AdmissionTest, OutOfRoomAConnectionStillToSendItsRequestGoesBeforeAKeptAliveOne) {
    StartPatient([](ServerSettings& settings) { settings.maxConnections = 2; });
    RawConnection keptAlive(server->Port());
    keptAlive.Send(NEWSLETTER + "\r\n");
    ASSERT_EQ(keptAlive.NextReply(), 200);
    const RawConnection silent(server->Port());  // quiet since after the other's reply
    std::this_thread::sleep_for(1500ms);         // both past the quiet that a connection is let have before it can go

    RawConnection newcomer(server->Port());
    newcomer.Send(NEWSLETTER + "\r\n");
    EXPECT_EQ(newcomer.NextReply(), 200);
    EXPECT_TRUE(silent.IsClosedWithin(30s));
    EXPECT_TRUE(keptAlive.IsOpenAndQuiet());
    keptAlive.Send(NEWSLETTER + "\r\n");
    EXPECT_EQ(keptAlive.NextReply(), 200) << "still kept alive";
}

// A POST with neither a length nor chunks has an empty body, and is answered at once; the request behind it on the
// connection is its own.
TEST_F(AdmissionTest, ARequestWithNeitherLengthNorChunksHasAnEmptyBody) {
    StartPatient();
    const RawConnection connection(server->Port());
    connection.Send(LOGIN + "Host: x\r\n\r\n" + NEWSLETTER + "Connection: close\r\n\r\n");
    EXPECT_EQ(Statuses(connection.Received(10s)), (std::vector<int>{400, 200}));
}

// "100 Continue" is promised only to a request whose head its route takes; any other is refused without it.
TEST_F(AdmissionTest, OnlyAnAdmittedRequestIsToldToContinue) {
    StartPatient();
    const std::string expect = "Expect: 100-continue\r\n";
    struct Case {
        const char* what;
        std::string head;
        int status;
    };
    const std::vector<Case> cases = {
        {"an upload without a ticket",
         "PUT /hosted/v1/files/upload?token=x HTTP/1.1\r\nsessionId: forged\r\nContent-Length: 1000\r\n", 401},
        {"a call that is not there", "POST /hosted/v1/nothing HTTP/1.1\r\nContent-Length: 1000\r\n", 404},
        {"more than the call takes", LOGIN + "Content-Length: 2000000\r\n", 413},
        {"a body on a GET", NEWSLETTER + "Content-Length: 10\r\n", 400},
    };
    for (const Case& each : cases) {
        const RawConnection connection(server->Port());
        connection.Send(each.head + expect + "\r\n");
        EXPECT_EQ(Statuses(connection.Received(10s)), std::vector<int>{each.status}) << each.what;
    }

    RawConnection admitted(server->Port());
    const std::string body = LoginBody("continued", 100);
    admitted.Send(LOGIN + "Content-Type: application/json\r\nContent-Length: 100\r\n" + expect + "\r\n");
    ASSERT_EQ(admitted.NextReply(10s), 100);
    admitted.Send(body);
    EXPECT_EQ(admitted.NextReply(10s), 200);
}

// An HTTP/1.0 client knows no interim reply, and would take "100 Continue" for the answer to its request.
TEST_F(AdmissionTest, AnHttp10RequestIsNeverToldToContinue) {
    StartPatient();
    const RawConnection connection(server->Port());
    connection.Send(
        "POST /" + std::string(hosted::LOGIN.path) +
        " HTTP/1.0\r\nContent-Type: application/json\r\nContent-Length: 100\r\nExpect: 100-continue\r\n\r\n" +
        LoginBody("old-client", 100));
    EXPECT_EQ(Statuses(connection.Received(10s)), std::vector<int>{200});
}

// A lineup's head, whose call takes a body of 1 MiB, that declares a body of that length.
std::string LineupHead(std::size_t bytes) {
    return "POST /" + std::string(multiplayer::ROOT) + multiplayer::LINEUP +
           " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(bytes) +
           "\r\nExpect: 100-continue\r\n\r\n";
}

// The statuses of the first `count` of those connections that the server answers, by their index; the others are
// left unread. Waits on the sockets, as long as it takes (a minute at most).
std::map<std::size_t, int> FirstAnswered(const std::vector<std::unique_ptr<RawConnection>>& connections,
                                         std::size_t count) {
    std::map<std::size_t, int> answered;
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (answered.size() < count && std::chrono::steady_clock::now() < end) {
        std::vector<pollfd> sockets;
        for (const auto& connection : connections) sockets.push_back({connection->socket, POLLIN, 0});
        if (poll(sockets.data(), sockets.size(), 1000) <= 0) continue;
        for (std::size_t i = 0; i < sockets.size(); ++i) {
            if ((sockets[i].revents & POLLIN) != 0 && !answered.contains(i)) answered[i] = connections[i]->NextReply();
        }
    }
    return answered;
}

// Heads that declare bodies of all the bodies' memory, in lengths and in chunks, and send none of them, hold none of
// it: a login still has its memory, and so does a body as long as all of theirs together.
TEST_F(AdmissionTest, AHeadThatDeclaresABodyAndSendsNoneLeavesALoginItsMemory) {
    StartPatient([](ServerSettings& settings) { settings.bodyMegabytesHeld = 8; });
    constexpr std::size_t BODY = 1 << 20;
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 8; ++i) {
        const std::string from = "127.0.0." + std::to_string(i + 2);
        silent.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        silent.back()->Send(LineupHead(BODY));
        ASSERT_EQ(silent.back()->NextReply(10s), 100) << i;
    }
    for (int i = 0; i < 8; ++i) {
        const std::string from = "127.0.1." + std::to_string(i + 2);
        silent.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        silent.back()->Send(LOGIN + "Transfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n");
        ASSERT_EQ(silent.back()->NextReply(10s), 100) << "chunks " << i;
    }

    RawConnection login(server->Port(), "127.0.0.30");
    login.Send(LOGIN + "Content-Type: application/json\r\nContent-Length: 80\r\n\r\n" +
               LoginBody("beside-silent-heads", 80));
    EXPECT_EQ(login.NextReply(10s), 200);
    RawConnection lineup(server->Port(), "127.0.0.31");
    lineup.Send(LineupHead(BODY));
    ASSERT_EQ(lineup.NextReply(10s), 100);
    lineup.Send("team=" + std::string(BODY - 5, 'x'));
    EXPECT_EQ(lineup.NextReply(10s), 401) << "read whole, then refused for want of a ticket";
    for (const auto& each : silent) EXPECT_TRUE(each->IsOpenAndQuiet()) << "still waited for";
}

// Ten bodies of 1 MiB, from ten addresses, where the bodies' memory holds eight: each takes its reserve whole as its
// first bytes arrive, the two that start once it is full are refused before a byte of them is read, and the eight
// that started are all taken.
TEST_F(AdmissionTest, BodiesThatStartPastTheCapAreRefusedBeforeTheyAreReadAndNoOthers) {
    StartPatient([](ServerSettings& settings) { settings.bodyMegabytesHeld = 8; });
    constexpr std::size_t BODY = 1 << 20;
    const std::string body = "team=" + std::string(BODY - 5, 'x');
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int i = 0; i < 10; ++i) {
        const std::string from = "127.0.0." + std::to_string(i + 2);
        uploads.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        uploads.back()->Send(LineupHead(BODY));
        ASSERT_EQ(uploads.back()->NextReply(10s), 100) << i;
    }
    for (const auto& upload : uploads) upload->Send(body.substr(0, 1000));
    const auto refused = FirstAnswered(uploads, 2);
    ASSERT_EQ(refused.size(), 2U);
    for (const auto& [index, status] : refused) EXPECT_EQ(status, 503) << index;
    for (std::size_t i = 0; i < uploads.size(); ++i) {
        if (refused.contains(i)) continue;
        uploads[i]->Send(body.substr(1000));
        EXPECT_EQ(uploads[i]->NextReply(10s), 401) << i;
    }
    RawConnection after(server->Port(), "127.0.0.12");
    after.Send(LineupHead(BODY));
    ASSERT_EQ(after.NextReply(10s), 100);
    after.Send(body);
    EXPECT_EQ(after.NextReply(10s), 401) << "the memory was given back";
}

// One account, calling from several addresses, holds only its share of the bodies' memory: the rest is left for
// the others.
TEST_F(AdmissionTest, OneAccountHoldsOnlyItsShareOfTheBodiesMemory) {
    StartPatient([](ServerSettings& settings) { settings.bodyMegabytesHeld = 8; });
    Peer greedy(server->Port(), "greedy"), other(server->Port(), "other");
    const auto started = [](const Peer& peer) {
        return "PUT /hosted/v1/files/upload?token=x HTTP/1.1\r\n" + std::string(hosted::TICKET_HEADER) + ": " +
               peer.ticket + "\r\nContent-Length: 1048576\r\n\r\n" + std::string(1000, 'x');
    };
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int i = 0; i < 4; ++i) {
        const std::string from = "127.0.0." + std::to_string(i + 2);
        uploads.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        uploads.back()->Send(started(greedy));
    }
    const auto refused = FirstAnswered(uploads, 3);
    ASSERT_EQ(refused.size(), 3U);
    for (const auto& [index, status] : refused) EXPECT_EQ(status, 503) << index;

    RawConnection another(server->Port(), "127.0.0.9");
    another.Send(started(other) + std::string((1 << 20) - 1000, 'x'));
    EXPECT_EQ(another.NextReply(10s), 404) << "read whole, then refused for its token";
}

// A head may hold 16 KiB, in one line as in many; past that it is refused with 431.
TEST_F(AdmissionTest, AHeadMayBeSixteenKibibytesInOneLineAsInMany) {
    StartPatient();
    struct Case {
        const char* what;
        std::string headers;
        int status;
    };
    const auto lines = [](int count, std::size_t each) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "X-Line-" + std::to_string(i) + ": " + std::string(each, 'a') + "\r\n";
        return text;
    };
    const std::vector<Case> cases = {
        {"one line of 8.2 KiB", "X-Long: " + std::string(8400, 'a') + "\r\n", 200},
        {"one line of 16,000 bytes", "X-Long: " + std::string(16000, 'a') + "\r\n", 200},
        {"fifteen lines of 1 KiB", lines(15, 1024), 200},
        {"one line of 17 KiB", "X-Long: " + std::string(17 << 10, 'a') + "\r\n", 431},
        {"seventeen lines of 1 KiB", lines(17, 1024), 431},
    };
    for (const Case& each : cases) {
        const RawConnection connection(server->Port());
        connection.Send(NEWSLETTER + "Connection: close\r\n" + each.headers + "\r\n");
        EXPECT_EQ(Statuses(connection.Received(10s)), std::vector<int>{each.status}) << each.what;
    }
}

}  // namespace
}  // namespace torvek::test
