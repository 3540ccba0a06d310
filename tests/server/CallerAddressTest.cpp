#include <gtest/gtest.h>

#include "server/CallerAddress.h"

namespace torvek::standin {
namespace {

TEST(CallerAddress, WalksTheForwardedListFromTheRightPastTheTrustedProxies) {
    const std::vector<std::string> oneProxy = {"127.0.0.1"};
    const std::vector<std::string> twoProxies = {"127.0.0.1", "192.0.2.10"};
    struct Case {
        const char* peer;
        std::vector<std::string> forwardedFor;  // one entry a header line
        std::vector<std::string> trusted;
        const char* caller;
    };
    const Case cases[] = {
        {"198.51.100.4", {"203.0.113.1"}, {}, "198.51.100.4"},                  // no proxy: the header is ignored
        {"198.51.100.4", {"203.0.113.1"}, oneProxy, "198.51.100.4"},            // nor trusted from another peer
        {"127.0.0.1", {}, oneProxy, "127.0.0.1"},                               // a proxy's own call
        {"127.0.0.1", {"203.0.113.1"}, oneProxy, "203.0.113.1"},                // the usual
        {"127.0.0.1", {"198.51.100.7, 203.0.113.1"}, oneProxy, "203.0.113.1"},  // the caller's own entry first
        // The caller's own line ahead of the one that the proxy added.
        {"127.0.0.1", {"198.51.100.7", "203.0.113.1"}, oneProxy, "203.0.113.1"},
        {"127.0.0.1", {"198.51.100.7", " 203.0.113.1 ,"}, oneProxy, "203.0.113.1"},
        // Two proxies: the outer one's entry is passed over.
        {"127.0.0.1", {"203.0.113.1, 192.0.2.10"}, twoProxies, "203.0.113.1"},
        {"127.0.0.1", {"198.51.100.7, 203.0.113.1", "192.0.2.10"}, twoProxies, "203.0.113.1"},
        {"127.0.0.1", {"192.0.2.10"}, twoProxies, "192.0.2.10"},  // all trusted: the first that called
        // Spelled otherwise: a peer on a listener of both families, and a proxy's IPv6 address written out.
        {"::ffff:127.0.0.1", {"203.0.113.1"}, oneProxy, "203.0.113.1"},
        {"127.0.0.1", {"203.0.113.1"}, {"::ffff:127.0.0.1"}, "203.0.113.1"},
        {"::1", {"2001:DB8::0:1"}, {"0:0:0:0:0:0:0:1"}, "2001:db8::1"},
        {"127.0.0.1", {"::ffff:203.0.113.1"}, oneProxy, "203.0.113.1"},
        // A proxy that writes the caller's port: the port is no part of the address.
        {"127.0.0.1", {"10.0.0.9:1111"}, oneProxy, "10.0.0.9"},
        {"127.0.0.1", {"[2001:db8::9]:1111"}, oneProxy, "2001:db8::9"},
        {"127.0.0.1", {"[2001:db8::9]"}, oneProxy, "2001:db8::9"},
        {"127.0.0.1", {"2001:db8::9"}, oneProxy, "2001:db8::9"},
        {"127.0.0.1", {"10.0.0.9:1111, 127.0.0.1:2222"}, oneProxy, "10.0.0.9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CallerAddress(c.peer, c.forwardedFor, c.trusted), c.caller)
            << c.peer << " " << (c.forwardedFor.empty() ? "" : c.forwardedFor.back());
    }
}

TEST(CallerAddress, CountsAnIPv6AddressByItsFirst64Bits) {
    EXPECT_EQ(AddressBucket("203.0.113.1"), "203.0.113.1");
    EXPECT_EQ(AddressBucket("::ffff:203.0.113.1"), "203.0.113.1");
    EXPECT_EQ(AddressBucket("2001:db8:1:2::10"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressBucket("2001:db8:1:2:ffff::1"), "2001:db8:1:2::/64");
    EXPECT_EQ(AddressBucket("not an address"), "not an address");
}

}  // namespace
}  // namespace torvek::standin
