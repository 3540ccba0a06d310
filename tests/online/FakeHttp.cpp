/*
 * Answers requests from a table of paths and records each one, so that tests can run online code
 * without a network. Send looks the path up, falls back to the default answer and ends the task as
 * the Answer says. The free functions below it take recorded requests apart again.
 */
#include "tests/online/FakeHttp.h"

#include <algorithm>

#include "online/wire/WireText.h"
#include "platform/AppSettings.h"
#include "platform/MainLoop.h"
#include "platform/os/OsServices.h"

namespace torvek::test {
namespace {

// Drops the query and then ROOT, so ROOT + "users/me?x=1" becomes "users/me". An address on
// another host keeps its host and matches only a route that spells it out.
std::string PathOf(std::string_view url) {
    std::string_view path = wire::WithoutQuery(url);
    if (path.starts_with(FakeHttp::ROOT)) path.remove_prefix(std::string_view(FakeHttp::ROOT).size());
    return std::string(path);
}

}  // namespace

std::shared_ptr<FakeHttp> FakeHttp::Install() {
    auto http = std::make_shared<FakeHttp>();
    OsServices::Instance().http = http;
    AppSettings::Instance().serverAddress = ROOT;
    return http;
}

// Gives the same answer each time until the path is set again, which replaces it.
void FakeHttp::On(std::string path, Answer answer) {
    routes[std::move(path)] = [answer](const HttpRequest&) { return answer; };
}

void FakeHttp::On(std::string path, Responder responder) {
    routes[std::move(path)] = std::move(responder);
}

Task<HttpResponse> FakeHttp::Send(HttpRequest request) {
    // Recorded before the answer is chosen, so lost and slow requests are listed too.
    sent.push_back(request);
    const auto route = routes.find(PathOf(request.url));
    const Answer answer = route != routes.end() ? route->second(request) : fallback;

    const TaskSource<HttpResponse> source;
    Task<HttpResponse> reply = source.GetTask();
    // Slow is tested first and wins if both flags are set. The lambda's copy of the source ends
    // the same task that is returned below.
    if (answer.isSlow) {
        MainLoop::PostAfter(TIMEOUT, [source] { source.Fail(std::make_exception_ptr(HttpError("Timed out"))); });
    } else if (answer.isLost) {
        source.Fail(std::make_exception_ptr(HttpError("Connection refused")));
    } else {
        // An error status still completes the task; judging it is left to the caller.
        source.Complete(HttpResponse{answer.status, answer.body});
    }
    return reply;
}

std::vector<HttpRequest> FakeHttp::To(std::string_view path) const {
    std::vector<HttpRequest> found;
    std::ranges::copy_if(sent, std::back_inserter(found),
                         [&](const HttpRequest& request) { return PathOf(request.url) == path; });
    return found;
}

std::vector<std::string> FakeHttp::Paths() const {
    std::vector<std::string> paths;
    for (const HttpRequest& request : sent) paths.push_back(PathOf(request.url));
    return paths;
}

std::string HeaderOf(const HttpRequest& request, std::string_view name) {
    // Names must match in case as well, and the first match counts.
    const auto found = std::ranges::find(request.headers, name, &std::pair<std::string, std::string>::first);
    return found != request.headers.end() ? found->second : std::string();
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
    return std::ranges::any_of(request.headers, [&](const auto& header) { return header.first == name; });
}

// Splits before decoding, so an escaped "&" or "=" stays within its value: "a=1%262&b" gives a
// with "1&2", then b with an empty value.
std::vector<std::pair<std::string, std::string>> FieldsOf(std::string_view encoded) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        const auto equals = pair.find('=');
        fields.emplace_back(wire::DecodeComponent(pair.substr(0, equals)),
                            equals == std::string_view::npos ? "" : wire::DecodeComponent(pair.substr(equals + 1)));
        // The last pair has no "&" after it, so its size plus one would pass the end; `min` stops
        // there and ends the loop.
        encoded.remove_prefix(std::min(encoded.size(), pair.size() + 1));
    }
    return fields;
}

std::string QueryOf(const HttpRequest& request) {
    const auto mark = request.url.find('?');
    return mark == std::string::npos ? std::string() : request.url.substr(mark + 1);
}

}  // namespace torvek::test
