/*
 * Sends a request over HTTP and waits for its answer on a worker, so the caller gets a task at
 * once and is not blocked. The URL is cut into host and path, as httplib wants them, and a client
 * is built for that one request.
 */
#include "tests/online/LoopbackHttp.h"

#include <httplib.h>

namespace torvek::test {
namespace {

HttpResponse SendNow(const HttpRequest& request) {
    const std::string_view url = request.url;
    const auto pathStart = url.find('/', url.find("://") + 3);
    httplib::Client client(std::string(url.substr(0, pathStart)));
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    const std::string path(url.substr(pathStart));

    httplib::Headers headers;
    std::string contentType = "text/plain";
    for (const auto& [name, value] : request.headers) {
        // Post and Put take the content type as an argument of their own, so it is kept out of the
        // other headers.
        if (name == "Content-Type") {
            contentType = value;
        } else {
            headers.emplace(name, value);
        }
    }
    const httplib::Result result = [&] {
        switch (request.method) {
            case HttpRequest::Method::Post: return client.Post(path, headers, request.body, contentType);
            case HttpRequest::Method::Put: return client.Put(path, headers, request.body, contentType);
            case HttpRequest::Method::Get: break;
        }
        return client.Get(path, headers);
    }();
    // An error status such as 404 is still an answer and is returned; this throws when no reply
    // came.
    if (!result) throw HttpError("No answer: " + httplib::to_string(result.error()));
    return HttpResponse{result->status, result->body};
}

}  // namespace

Task<HttpResponse> LoopbackHttp::Send(HttpRequest request) {
    return RunOnWorker([request = std::move(request)] { return SendNow(request); });
}

}  // namespace torvek::test
