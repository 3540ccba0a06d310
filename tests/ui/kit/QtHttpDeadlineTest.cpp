#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include "platform/MainLoop.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek {
namespace {

using namespace std::chrono_literals;

// A server on loopback that answers every request with a body of `length` bytes, one byte every `pace`: never silent
// for long, and never done soon. It stops when the body is out or the client hangs up.
class DrippingServer {
public:
    DrippingServer(int length, std::chrono::milliseconds pace) {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this, length, pace] {
            QTcpSocket* const socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, length, pace] {
                if (!socket->readAll().contains("\r\n\r\n")) return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
                auto* const drip = new QTimer(socket);
                QObject::connect(drip, &QTimer::timeout, socket, [socket, drip, left = length]() mutable {
                    socket->write("x");
                    if (--left == 0) drip->stop();
                });
                drip->start(pace);
            });
        });
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/users/me"; }

    QTcpServer server;
};

using QtHttpDeadline = test::ScreenTest;

TEST_F(QtHttpDeadline, AServerThatDripsItsAnswerFailsTheCallAtTheDeadline) {
    // Without the deadline the answer would be whole, and a success, after six seconds.
    DrippingServer dripping(60, 100ms);
    QtHttpClient client(500ms, 1s);
    auto reply = client.Send(HttpRequest{HttpRequest::Method::Get, dripping.Address(), {}, {}});

    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!reply.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        MainLoop::RunPending();
    }
    ASSERT_TRUE(reply.IsDone());
    try {
        const HttpResponse response = reply.Wait();
        ADD_FAILURE() << "The call succeeded with " << response.body.size() << " bytes";
    } catch (const HttpError& error) {
        EXPECT_STREQ(error.what(), "The request took too long");
    }
}

}  // namespace
}  // namespace torvek
