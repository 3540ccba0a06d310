/*
 * Sends one request and keeps its outcome, reply or exception, across a second wait before handing
 * it on.
 */
#include "online/Delivery.h"

#include <exception>
#include <optional>

#include "platform/CareerLoan.h"
#include "platform/os/OsServices.h"

namespace torvek {

Task<HttpResponse> Deliver(HttpRequest request) {
    auto reply = OsServices::Instance().http->Send(std::move(request));
    std::optional<HttpResponse> response;
    std::exception_ptr failure;
    try {
        response = co_await reply;
    } catch (...) {
        // A handler may not contain co_await, so the exception is stored and rethrown afterwards.
        failure = std::current_exception();
    }
    co_await CareerAtHome();
    if (failure) std::rethrow_exception(failure);
    co_return std::move(*response);
}

}  // namespace torvek
