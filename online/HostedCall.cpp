/*
 * Builds the address of a back end path, posts JSON to it and turns a status other than success
 * into a RefusedError with a readable text. Send, in the header, wraps Post with the conversion of
 * the records on both sides.
 */
#include "online/HostedCall.h"

#include "online/Delivery.h"
#include "online/wire/WireText.h"
#include "platform/AppSettings.h"

namespace torvek::hosted {
namespace {

// With status 403, error "Banned" and message "Try later", the text for path "x" is "The back end
// refused x with 403: Banned (Try later)". The body is parsed before anything is appended, so one
// that is not a valid record leaves the plain status sentence.
std::string RefusalOf(const std::string& body, int status, std::string_view path) {
    std::string text = "The back end refused " + std::string(path) + " with " + std::to_string(status);
    try {
        auto refusal = serial::FromJson<Refusal>(body);
        ServerReply::Take(refusal);
        if (!refusal.error.empty()) text += ": " + refusal.error;
        if (!refusal.message.empty()) text += " (" + refusal.message + ")";
    } catch (const serial::FormatError&) {
        // the status says enough
    }
    return text;
}

}  // namespace

std::string AddressOf(std::string_view path) {
    const std::string& root = AppSettings::Instance().serverAddress;
    if (root.empty()) throw HttpError("No back end is set");
    return wire::WithClosingSlash(root) + std::string(path);
}

// The parameters are taken by value because the coroutine outlives the caller's expression: the
// path is read again after the wait, for the text of a refusal, which is also why it is not moved
// from.
Task<std::string> Post(std::string path, std::string json, std::string ticket) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = AddressOf(path);
    request.headers.emplace_back("Content-Type", "application/json");
    if (!ticket.empty()) request.headers.emplace_back(TICKET_HEADER, std::move(ticket));
    request.body = std::move(json);

    auto reply = Deliver(std::move(request));
    const HttpResponse response = co_await reply;
    if (!response.IsSuccess()) throw RefusedError(RefusalOf(response.body, response.status, path));
    co_return response.body;
}

}  // namespace torvek::hosted
