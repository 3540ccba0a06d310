#include <memory>
#include <string>
#include <thread>
#include <vector>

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

// Ten bodies of 1 MiB, from ten addresses, where the bodies' memory holds eight: the two that do not fit are refused
// on their heads, and the eight that were admitted are all taken.
TEST_F(AdmissionTest, BodiesThatPassTheCapAreRefusedAtAdmissionAndNoOthers) {
    StartPatient([](ServerSettings& settings) { settings.bodyMegabytesHeld = 8; });
    constexpr std::size_t BODY = 1 << 20;
    const std::string head = LOGIN + "Content-Type: application/json\r\nContent-Length: " + std::to_string(BODY) +
                             "\r\nExpect: 100-continue\r\n\r\n";
    std::vector<std::unique_ptr<RawConnection>> uploads;
    std::vector<int> answers;
    for (int i = 0; i < 10; ++i) {
        const std::string from = "127.0.0." + std::to_string(i + 2);
        uploads.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        uploads.back()->Send(head);
        answers.push_back(uploads.back()->NextReply(10s));
    }
    EXPECT_EQ(answers, (std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100, 503, 503}));
    for (int i = 0; i < 8; ++i) {
        uploads[i]->Send(LoginBody("cap-" + std::to_string(i), BODY));
        EXPECT_EQ(uploads[i]->NextReply(10s), 200) << i;
    }
    RawConnection after(server->Port(), "127.0.0.12");
    after.Send(head);
    EXPECT_EQ(after.NextReply(10s), 100) << "the memory was given back";
}

// One account, calling from several addresses, holds only its share of the bodies' memory: the rest is left for
// the others.
TEST_F(AdmissionTest, OneAccountHoldsOnlyItsShareOfTheBodiesMemory) {
    StartPatient([](ServerSettings& settings) { settings.bodyMegabytesHeld = 8; });
    Peer greedy(server->Port(), "greedy"), other(server->Port(), "other");
    const auto head = [](const Peer& peer) {
        return "PUT /hosted/v1/files/upload?token=x HTTP/1.1\r\n" + std::string(hosted::TICKET_HEADER) + ": " +
               peer.ticket + "\r\nContent-Length: 1048576\r\nExpect: 100-continue\r\n\r\n";
    };
    std::vector<std::unique_ptr<RawConnection>> uploads;
    std::vector<int> answers;
    for (int i = 0; i < 4; ++i) {
        const std::string from = "127.0.0." + std::to_string(i + 2);
        uploads.push_back(std::make_unique<RawConnection>(server->Port(), from.c_str()));
        uploads.back()->Send(head(greedy));
        answers.push_back(uploads.back()->NextReply(10s));
    }
    EXPECT_EQ(answers, (std::vector<int>{100, 503, 503, 503}));
    RawConnection another(server->Port(), "127.0.0.9");
    another.Send(head(other));
    EXPECT_EQ(another.NextReply(10s), 100);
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
