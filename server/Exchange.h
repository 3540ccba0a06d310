#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A request as the routes see it, once its head is parsed, and the reply that they give it.
namespace torvek::standin {

using Fields = std::multimap<std::string, std::string>;

struct Request {
    std::string method;                                        // as sent: "HEAD" too
    std::string path;                                          // as sent (%XX not decoded), without its query
    std::string query;                                         // as sent, without its '?'
    std::vector<std::pair<std::string, std::string>> headers;  // in the order that they came
    std::string peer;                                          // the address of the connection's other end
    unsigned version = 11;                                     // of HTTP, as the parser counts it: 10 for 1.0
    std::string body;
    bool isFolded = false;  // a line of its head was folded onto the one above

    // The first value of that header, its name in any case; empty when none came.
    std::string Header(std::string_view name) const;
    // Every value of that header, in the order that they came.
    std::vector<std::string> HeaderLines(std::string_view name) const;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    bool mustClose = false;  // the connection closes once the reply has left: what follows cannot be read
    int retryAfter = 0;      // seconds, told in "Retry-After" when more than none: the server is busy, not the caller
};

// A refusal of the server itself, outside any route: {"error":…,"message":…}.
Reply Refusal(int status, std::string_view error, std::string_view message);

bool IsSameName(std::string_view a, std::string_view b);

// %XX decoded; with `isForm`, '+' as a space too. A '%' that no two hex digits follow stays as it is.
std::string Decoded(std::string_view text, bool isForm);

// The fields of a query or of a form's body: "a=1&b=2", each name and value decoded.
Fields FormFields(std::string_view text);

}  // namespace torvek::standin
