#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Task.h"

namespace torvek {

struct HttpRequest {
    enum class Method { Get, Post, Put };

    Method method = Method::Get;
    std::string url;  // whole, and percent-encoded already
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

struct HttpResponse {
    bool IsSuccess() const { return status >= 200 && status < 300; }

    int status = 200;
    std::string body;
};

// A request came to nothing. The text never holds the address, whose query may carry a ticket.
struct HttpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Completes with whatever status the server answers, or fails with HttpError when there is no answer: no
    // connection, a refused certificate, too long a wait. It always ends, and never before this call has returned.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace torvek
