#pragma once

#include "platform/os/HttpClient.h"

namespace torvek::test {

// Real HTTP for the tests, which have no Qt: each request is sent from a worker and answered on the main thread.
class LoopbackHttp final : public IHttpClient {
public:
    Task<HttpResponse> Send(HttpRequest request) override;
};

}  // namespace torvek::test
