/*
 * Turns the peer's address and the forwarded list into one caller address, and that address into
 * the key that limits are counted under. Addresses are compared as plain text, so both the trusted
 * proxies and the hops pass through NormalAddress first. Text that does not parse is carried along
 * unchanged rather than reported. The functions share no state.
 */
#include "server/CallerAddress.h"

#include <algorithm>
#include <optional>

#include <arpa/inet.h>

namespace torvek::standin {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<in6_addr> AsV6(const std::string& address) {
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return std::nullopt;
    return v6;
}

std::string V6Text(const in6_addr& v6) {
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return text;
}

// A proxy may write the port that the caller came from: "203.0.113.1:4711", "[2001:db8::1]:4711" or "[2001:db8::1]".
std::string WithoutPort(std::string_view text) {
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        const std::string_view rest = close == std::string_view::npos ? "" : text.substr(close + 1);
        const bool isPort = rest.empty() || (rest.size() > 1 && rest[0] == ':' &&
                                             rest.substr(1).find_first_not_of("0123456789") == std::string_view::npos);
        // Brackets come off only around a real IPv6 address: "[2001:db8::1]:" has a colon but no
        // digits, and stays whole.
        if (close != std::string_view::npos && isPort && AsV6(std::string(text.substr(1, close - 1)))) {
            return std::string(text.substr(1, close - 1));
        }
        return std::string(text);
    }
    const std::size_t colon = text.find(':');
    // Two or more colons mean a bare IPv6 address, whose last group could not be told from a port.
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos)
        return std::string(text);
    in_addr v4{};
    const std::string host(text.substr(0, colon));
    const std::string_view port = text.substr(colon + 1);
    const bool isPort = !port.empty() && port.find_first_not_of("0123456789") == std::string_view::npos;
    return isPort && inet_pton(AF_INET, host.c_str(), &v4) == 1 ? host : std::string(text);
}

}  // namespace

std::string NormalAddress(std::string_view address) {
    std::string text = WithoutPort(Trimmed(address));
    const auto v6 = AsV6(text);
    if (!v6) return text;
    if (IN6_IS_ADDR_V4MAPPED(&*v6)) {
        char v4[INET_ADDRSTRLEN] = "";
        // The IPv4 address is the last four of the sixteen bytes.
        inet_ntop(AF_INET, &v6->s6_addr[12], v4, sizeof v4);
        return v4;
    }
    return V6Text(*v6);
}

std::string CallerAddress(std::string_view peer, const std::vector<std::string>& forwardedFor,
                          const std::vector<std::string>& trustedProxies) {
    std::vector<std::string> trusted;
    for (const std::string& proxy : trustedProxies) trusted.push_back(NormalAddress(proxy));
    const auto isTrusted = [&](const std::string& address) {
        return std::ranges::find(trusted, address) != trusted.end();
    };

    std::vector<std::string> hops;
    for (const std::string& line : forwardedFor) {
        // An empty line, or nothing between two commas, gives an empty hop, which is dropped.
        for (std::size_t start = 0; start <= line.size();) {
            const std::size_t comma = std::min(line.find(',', start), line.size());
            std::string hop = NormalAddress(std::string_view(line).substr(start, comma - start));
            if (!hop.empty()) hops.push_back(std::move(hop));
            start = comma + 1;
        }
    }
    std::string caller = NormalAddress(peer);
    // Each trusted proxy appends the address that it was called from; the last one that none of them is, is the
    // caller. When all are trusted, the first of them called.
    while (isTrusted(caller) && !hops.empty()) {
        caller = std::move(hops.back());
        hops.pop_back();
    }
    return caller;
}

std::string AddressBucket(std::string_view address) {
    // Without this, every IPv4 address inside IPv6 would share the bucket "::/64", since its first
    // eight bytes are zero.
    const std::string text = NormalAddress(address);
    auto v6 = AsV6(text);
    if (!v6) return text;
    std::fill(std::begin(v6->s6_addr) + 8, std::end(v6->s6_addr), 0);
    return V6Text(*v6) + "/64";
}

}  // namespace torvek::standin
