#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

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

// A server on loopback that takes a request's body `chunk` bytes every `pace`, as a slow but steady line would, and
// answers "done" once it has it all.
class SlowReadingServer {
public:
    SlowReadingServer(qint64 chunk, std::chrono::milliseconds pace) {
        server.listen(QHostAddress::LocalHost, 0);
        // A small window and the segments of a real line, so that the client's system buffers little of the body
        // and shows its progress as it goes; the accepted sockets inherit both.
        const int listening = static_cast<int>(server.socketDescriptor());
        const int window = static_cast<int>(chunk);
        const int segment = 1400;
        setsockopt(listening, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        setsockopt(listening, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        QObject::connect(&server, &QTcpServer::newConnection, [this, chunk, pace] {
            QTcpSocket* const socket = server.nextPendingConnection();
            socket->setReadBufferSize(chunk);
            auto* const take = new QTimer(socket);
            QObject::connect(
                take, &QTimer::timeout, socket,
                [socket, take, chunk, head = QByteArray(), left = qint64(-1)]() mutable {
                    const QByteArray taken = socket->read(chunk);
                    if (left < 0) {
                        head += taken;
                        const auto headEnd = head.indexOf("\r\n\r\n");
                        if (headEnd < 0) return;
                        const auto lengthAt = head.toLower().indexOf("content-length:") + 15;
                        left = head.mid(lengthAt, head.indexOf("\r\n", lengthAt) - lengthAt).trimmed().toLongLong();
                        left -= head.size() - headEnd - 4;
                    } else {
                        left -= taken.size();
                    }
                    if (left > 0) return;
                    take->stop();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ndone");
                });
            take->start(pace);
        });
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/upload"; }

    QTcpServer server;
};

using QtHttpDeadline = test::ScreenTest;

// The reply of a call, once it has ended or after ten seconds.
Task<HttpResponse>& Settle(Task<HttpResponse>& reply) {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!reply.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        MainLoop::RunPending();
    }
    return reply;
}

TEST_F(QtHttpDeadline, AServerThatDripsItsAnswerFailsTheCallAtTheDeadline) {
    // Without the deadline the answer would be whole, and a success, after six seconds.
    DrippingServer dripping(60, 100ms);
    QtHttpClient client(500ms, 1s);
    auto reply = client.Send(HttpRequest{HttpRequest::Method::Get, dripping.Address(), {}, {}});
    ASSERT_TRUE(Settle(reply).IsDone());
    try {
        const HttpResponse response = reply.Wait();
        ADD_FAILURE() << "The call succeeded with " << response.body.size() << " bytes";
    } catch (const HttpError& error) {
        EXPECT_STREQ(error.what(), "The request took too long");
    }
}

TEST_F(QtHttpDeadline, ALargeBodyOnASlowButSteadyLineOutlastsTheDeadline) {
    // 8 MiB at 64 KiB every 20 ms take about 2.6 seconds to go out, well beyond the deadline.
    SlowReadingServer slow(64 * 1024, 20ms);
    QtHttpClient client(1s, 1s);
    const auto started = std::chrono::steady_clock::now();
    auto reply = client.Send(HttpRequest{HttpRequest::Method::Put, slow.Address(), {}, std::string(8 << 20, 'x')});
    ASSERT_TRUE(Settle(reply).IsDone());
    try {
        EXPECT_EQ(reply.Wait().body, "done");
        EXPECT_GT(std::chrono::steady_clock::now() - started, 1500ms) << "the body went out in time anyway";
    } catch (const HttpError& error) {
        ADD_FAILURE() << error.what();
    }
}

}  // namespace
}  // namespace torvek
