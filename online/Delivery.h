#pragma once

#include "platform/Task.h"
#include "platform/os/HttpClient.h"

namespace torvek {

// Sends through the device's client. Every reply of the two online services reaches the game through here, and what a
// reply sets off may change the career (a reward, an item, a legend, the wallet): so the reply, or the failure, is
// handed on only while no worker holds the career, at once or as soon as the worker is done.
Task<HttpResponse> Deliver(HttpRequest request);

}  // namespace torvek
