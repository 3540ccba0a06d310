#pragma once

#include <string>
#include <string_view>
#include <vector>

// Who a call comes from, as the limits of an address count it.
namespace torvek::standin {

// An address in one spelling: an IPv4 address that arrives inside IPv6 ("::ffff:192.0.2.1", as a peer does on a
// listener of both families) as IPv4, and an IPv6 address in its shortest form. A port that a proxy wrote after it
// ("203.0.113.1:4711", "[2001:db8::1]:4711") is no part of it. Text that is no address stays as it is, trimmed of
// spaces.
std::string NormalAddress(std::string_view address);

// The caller: the peer itself, unless the peer is a trusted proxy. Then the "X-Forwarded-For" lines, in the order
// that they came and read as one list, are walked from the right past the trusted proxies; the first address that is
// not one is the caller, as the proxy nearest to it saw it. What lies to its left is the caller's own word.
std::string CallerAddress(std::string_view peer, const std::vector<std::string>& forwardedFor,
                          const std::vector<std::string>& trustedProxies);

// What the limits of an address count: an IPv4 address as it is, and an IPv6 one by its first 64 bits (what one home
// or one machine is given), as "2001:db8:1:2::/64".
std::string AddressBucket(std::string_view address);

}  // namespace torvek::standin
