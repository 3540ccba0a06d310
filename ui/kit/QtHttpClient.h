#pragma once

#include <chrono>
#include <memory>

#include "platform/os/HttpClient.h"

class QNetworkAccessManager;

namespace torvek {

// HTTP through Qt Network, on the thread that makes it (the main one). An https server must show a certificate that
// the system trusts for its host name; nothing is sent over a connection that fails the check.
class QtHttpClient final : public IHttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{15'000};
    static constexpr std::chrono::milliseconds DEFAULT_DEADLINE{30'000};

    // A request that receives nothing for `timeout` fails, and so does one that has not ended by `deadline`: a server
    // that answers a byte at a time would otherwise hold the call for as long as it likes. While a body goes out at a
    // steady rate, the deadline counts from its last progress, so that a large one is not cut off on a slow line.
    explicit QtHttpClient(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT,
                          std::chrono::milliseconds deadline = DEFAULT_DEADLINE);
    ~QtHttpClient() override;

    Task<HttpResponse> Send(HttpRequest request) override;

    // The requests of the game's client that have not ended yet, so that a driver can wait for them. Their replies
    // come through Qt's event loop, not the main loop's work.
    static int RequestsInFlight();

private:
    const std::chrono::milliseconds timeout;
    const std::chrono::milliseconds deadline;
    int inFlight = 0;
    std::unique_ptr<QNetworkAccessManager> manager;
};

// Makes it the game's HTTP client.
void InstallQtHttpClient();

}  // namespace torvek
