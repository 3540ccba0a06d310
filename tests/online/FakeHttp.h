#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/HttpClient.h"

namespace torvek::test {

// An HTTP client that answers from a table of paths, and keeps what it was sent.
class FakeHttp final : public IHttpClient {
public:
    static constexpr char ROOT[] = "http://services.test/";

    // What a path answers. `isLost` fails the request as a dead server does; `isSlow` fails it only once the client
    // has waited its time, on the fake clock.
    struct Answer {
        int status = 200;
        std::string body;
        bool isLost = false;
        bool isSlow = false;
    };
    using Responder = std::function<Answer(const HttpRequest& request)>;

    static constexpr std::chrono::milliseconds TIMEOUT{15'000};

    // Installs a fresh one as the game's client, with ROOT as the server's address.
    static std::shared_ptr<FakeHttp> Install();

    void On(std::string path, Answer answer);
    void On(std::string path, Responder responder);
    void Default(Answer answer) { fallback = std::move(answer); }

    Task<HttpResponse> Send(HttpRequest request) override;

    // The requests to that path (without the query), oldest first.
    std::vector<HttpRequest> To(std::string_view path) const;
    std::vector<std::string> Paths() const;

    std::vector<HttpRequest> sent;

private:
    std::map<std::string, Responder, std::less<>> routes;
    Answer fallback{404, R"({"error":"not_found","message":"No such path"})"};
};

std::string HeaderOf(const HttpRequest& request, std::string_view name);  // empty when absent
bool HasHeader(const HttpRequest& request, std::string_view name);

// A form body or a query string, decoded, in order.
std::vector<std::pair<std::string, std::string>> FieldsOf(std::string_view encoded);
std::string QueryOf(const HttpRequest& request);

}  // namespace torvek::test
