#include "ui/kit/QtHttpClient.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "platform/os/OsServices.h"

namespace torvek {
namespace {

// Larger replies are rubbish, or an attack: nothing that the game asks for comes near.
constexpr qint64 LARGEST_REPLY = 64 * 1024 * 1024;

// Each byte of a body that goes out buys this much more of the deadline, so that a career sent on a slow but steady
// line is not cut off, while a peer that takes a body slower than this still ends the call (256 kbit/s).
constexpr double SLOWEST_UPLOAD = 32 * 1024;  // bytes a second

// Qt's own error texts name the address, whose query may hold a ticket; the error's name does not.
std::string Describe(QNetworkReply::NetworkError error) {
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return std::string("The request came to nothing: ") + (name ? name : "UnknownNetworkError");
}

void Finish(QNetworkReply& reply, const TaskSource<HttpResponse>& source) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool isCut = reply.property("torvekTooLarge").toBool();
    const bool isOverdue = reply.property("torvekOverdue").toBool();
    if (!status.isValid() || isCut || isOverdue) {
        const std::string text = isOverdue ? "The request took too long"
                                 : isCut   ? "The reply is too large"
                                           : Describe(reply.error());
        return source.Fail(std::make_exception_ptr(HttpError(text)));
    }
    source.Complete(HttpResponse{status.toInt(), reply.readAll().toStdString()});
}

QNetworkReply* Start(QNetworkAccessManager& manager, const HttpRequest& request, const QNetworkRequest& address) {
    const QByteArray body = QByteArray::fromStdString(request.body);
    switch (request.method) {
        case HttpRequest::Method::Get: return manager.get(address);
        case HttpRequest::Method::Post: return manager.post(address, body);
        case HttpRequest::Method::Put: return manager.put(address, body);
    }
    return nullptr;
}

}  // namespace

QtHttpClient::QtHttpClient(std::chrono::milliseconds timeout, std::chrono::milliseconds deadline)
    : timeout(timeout), deadline(deadline), manager(std::make_unique<QNetworkAccessManager>()) {}

QtHttpClient::~QtHttpClient() = default;

Task<HttpResponse> QtHttpClient::Send(HttpRequest request) {
    const TaskSource<HttpResponse> source;
    Task<HttpResponse> task = source.GetTask();

    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!url.isValid() || !isWeb || url.host().isEmpty()) {
        source.Fail(std::make_exception_ptr(HttpError("The address is not a web address")));
        return task;
    }

    QNetworkRequest address(url);
    for (const auto& [name, value] : request.headers) {
        address.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    address.setTransferTimeout(static_cast<int>(timeout.count()));
    // Every step of a body that goes out, which the deadline below counts.
    address.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);
    // A redirect keeps the headers, and with them the ticket, so it may not leave the server. Certificate errors are
    // never ignored.
    address.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    // Qt's replies belong to the manager's thread.
    QNetworkAccessManager* const owner = manager.get();
    int* const counter = &inFlight;
    const auto start = [owner, counter, request = std::move(request), address, source, deadline = deadline] {
        QNetworkReply* const reply = Start(*owner, request, address);
        ++*counter;
        // Tied to the reply, so that it dies with a call that has ended in time.
        auto* const overdue = new QTimer(reply);
        overdue->setSingleShot(true);
        overdue->setTimerType(Qt::PreciseTimer);
        QObject::connect(overdue, &QTimer::timeout, reply, [reply] {
            if (reply->isFinished()) return;
            reply->setProperty("torvekOverdue", true);
            reply->abort();
        });
        overdue->start(deadline);
        // The reply's own signals are taken through this child, which goes before the reply does. Torn down with the
        // reply, what they hold could be freed on Qt's network thread, which drops a body's forwarder at about the same
        // time and with it whatever the reply has just disconnected; this way it is all freed here.
        auto* const watch = new QObject(reply);
        // While the body goes out steadily, the deadline counts from its last progress; what a slower peer takes of
        // it moves the deadline by no more than its bytes buy.
        QObject::connect(reply, &QNetworkReply::uploadProgress, watch,
                         [overdue, deadline, started = std::chrono::steady_clock::now()](qint64 sent, qint64) {
                             using namespace std::chrono;
                             const auto bought = duration_cast<milliseconds>(duration<double>(sent / SLOWEST_UPLOAD));
                             const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - started);
                             const auto left = std::min(deadline, deadline + bought - elapsed);
                             if (left > milliseconds(overdue->remainingTime())) overdue->start(left);
                         });
        QObject::connect(reply, &QNetworkReply::downloadProgress, watch, [reply](qint64 received, qint64) {
            if (received <= LARGEST_REPLY) return;
            reply->setProperty("torvekTooLarge", true);
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, watch, [watch, reply, counter, source] {
            --*counter;
            watch->deleteLater();  // ahead of the reply: deferred deletions go in the order they were asked for
            reply->deleteLater();
            Finish(*reply, source);
        });
    };
    if (QThread::currentThread() == owner->thread()) {
        start();
    } else {
        QMetaObject::invokeMethod(owner, start, Qt::QueuedConnection);
    }
    return task;
}

int QtHttpClient::RequestsInFlight() {
    const auto* client = dynamic_cast<const QtHttpClient*>(OsServices::Instance().http.get());
    return client ? client->inFlight : 0;
}

void InstallQtHttpClient() {
    OsServices::Instance().http = std::make_shared<QtHttpClient>();
}

}  // namespace torvek
