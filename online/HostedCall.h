#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "online/models/ServerReply.h"
#include "online/wire/HostedProtocol.h"
#include "platform/Task.h"
#include "platform/os/HttpClient.h"
#include "platform/serial/Serial.h"

// One call to the hosted back end: a JSON record out, a JSON record back.
namespace torvek::hosted {

// The service answered, but refused.
struct RefusedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole address of a path below the services' root; throws HttpError when no server is set.
std::string AddressOf(std::string_view path);

// Sends the request, and gives the reply's body when its status is 2xx. Throws RefusedError on another status and
// HttpError when nothing came back. An empty ticket sends no ticket header.
Task<std::string> Post(std::string path, std::string json, std::string ticket);

template <class Request, class Reply>
Task<Reply> Send(Call<Request, Reply> call, Request request, std::string ticket) {
    auto reply = Post(std::string(call.path), serial::ToJson(request), std::move(ticket));
    const std::string body = co_await reply;
    auto record = serial::FromJson<Reply>(body);
    if constexpr (requires { ServerReply::Take(record); }) ServerReply::Take(record);
    co_return record;
}

}  // namespace torvek::hosted
