/*
 * Tests the Qt HTTP client over real sockets against small servers on loopback. A canned server
 * records what it receives, so a test can check both the reply and what went over the wire.
 * Requests run asynchronously: Await() keeps the event loops turning until the task ends, then
 * returns the response or throws the failure. Requests made with Get() carry a recognisable
 * session value, which the tests then look for where it belongs and where it does not.
 */
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>

#include "platform/MainLoop.h"
#include "platform/os/OsServices.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek {
namespace {

using testing::HasSubstr;
using testing::Not;

// A server on loopback that gives every request the same canned answer, or none at all.
class CannedServer {
public:
    explicit CannedServer(QByteArray answer) : answer(std::move(answer)) {
        // Port 0 lets the system choose a free port; Address() asks the server which one it got.
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* const socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // A request may arrive in several pieces, so they are gathered until the blank
                // line that ends the headers is there.
                received += socket->readAll();
                const bool isTls = received.startsWith('\x16');  // a handshake, answered in plain text
                // With an empty answer the connection stays open and silent, which leaves it to
                // the client to give up. Without this-> the name would mean the constructor's
                // parameter, which has been moved from.
                if ((!received.contains("\r\n\r\n") && !isTls) || this->answer.isEmpty()) return;
                socket->write(this->answer);
                // Qt sends what is still waiting to be written before it closes the connection.
                socket->disconnectFromHost();
            });
        });
    }

    std::string Address(std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
    }

    QTcpServer server;
    QByteArray answer;
    QByteArray received;
};

// Real sockets take real time, whatever the game's clock says.
template <class T>
T Await(const Task<T>& task) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsDone() && std::chrono::steady_clock::now() < deadline) {
        // Qt's loop moves the sockets, and the game's own queue is run beside it, since nothing
        // else turns either while a test waits here.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        MainLoop::RunPending();
    }
    // Hands over the result or throws what the task failed with, which is how the tests come to
    // see an HttpError.
    return task.Wait();
}

HttpRequest Get(std::string url) {
    return HttpRequest{HttpRequest::Method::Get, std::move(url), {{"sessionId", "T-secret"}}, {}};
}

using QtHttp = test::ScreenTest;

TEST_F(QtHttp, AnAnswerOfAnyStatusCompletesTheTaskAfterTheCallHasReturned) {
    InstallQtHttpClient();  // the window's own
    IHttpClient& client = *OsServices::Instance().http;
    // The declared length has to match the body: {"a":1} is 7 bytes.
    CannedServer found("HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\n{\"a\":1}");
    CannedServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\nConnection: close\r\n\r\nno");

    auto reply = client.Send(Get(found.Address() + "users/me?x=1"));
    // Even a quick server cannot complete the task inside Send(), because the reply needs the
    // event loop to turn.
    EXPECT_FALSE(reply.IsDone());
    EXPECT_EQ(QtHttpClient::RequestsInFlight(), 1);
    const HttpResponse response = Await(reply);
    EXPECT_EQ(QtHttpClient::RequestsInFlight(), 0);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"a\":1}");
    EXPECT_TRUE(found.received.startsWith("GET /users/me?x=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(found.received.contains("sessionId: T-secret\r\n"));

    auto post = client.Send(HttpRequest{HttpRequest::Method::Post,
                                        missing.Address() + "game/lineup",
                                        {{"Content-Type", "application/x-www-form-urlencoded"}},
                                        "a=1&b=2"});
    const HttpResponse refused = Await(post);
    // An error status is an answer like any other: the task completes with it and does not throw.
    EXPECT_EQ(refused.status, 404);
    EXPECT_EQ(refused.body, "no");
    EXPECT_TRUE(missing.received.endsWith("\r\n\r\na=1&b=2"));
}

TEST_F(QtHttp, NoAnswerFailsTheTaskWithoutNamingTheAddress) {
    // A limit of 300 ms, far below the ten seconds that Await() allows.
    QtHttpClient client(std::chrono::milliseconds(300));
    CannedServer silent({});
    std::string closedAddress;
    {
        const CannedServer gone({});
        // The server closes at the end of this block, so the address points to a port where nobody
        // listens any more.
        closedAddress = gone.Address();
    }

    // In turn: a refused connection, a server that never answers, a scheme other than HTTP, and
    // text that is no URL.
    const std::string bad[] = {closedAddress + "users/me?sessionId=T-secret",
                               silent.Address() + "users/me?sessionId=T-secret", "file:///etc/passwd",
                               "not an address"};
    for (const std::string& url : bad) {
        SCOPED_TRACE(url);
        auto reply = client.Send(Get(url));
        try {
            Await(reply);
            ADD_FAILURE() << "No failure";
        } catch (const HttpError& error) {
            EXPECT_THAT(error.what(), Not(HasSubstr("T-secret")));
        }
    }
}

TEST_F(QtHttp, ARedirectDoesNotTakeTheTicketToAnotherServer) {
    QtHttpClient client;
    CannedServer elsewhere("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    const QByteArray location = QByteArray::fromStdString(elsewhere.Address() + "steal");
    CannedServer redirecting("HTTP/1.1 302 Found\r\nLocation: " + location +
                             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    auto reply = client.Send(Get(redirecting.Address() + "users/me"));
    try {
        // Status 200 could only have come from the other server, so it would mean that the
        // redirect was followed.
        EXPECT_NE(Await(reply).status, 200);
    } catch (const HttpError&) {
        // refused outright, which is as good
    }
    EXPECT_TRUE(elsewhere.received.isEmpty());
}

TEST_F(QtHttp, AnHttpsServerWithoutATrustedCertificateIsSentNothing) {
    QtHttpClient client;
    // Offers no certificate at all: it meets the TLS handshake with plain HTTP, so the client has
    // to fail before the path or the headers go out.
    CannedServer plain("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    auto reply = client.Send(Get(plain.Address("https") + "users/me"));
    EXPECT_THROW(Await(reply), HttpError);
    EXPECT_FALSE(plain.received.contains("users/me"));
    EXPECT_FALSE(plain.received.contains("T-secret"));
}

}  // namespace
}  // namespace torvek
