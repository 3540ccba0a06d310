/*
 * Starts a server with small limits, spends them call by call and checks which call is refused:
 * accounts and sign-ups by address, files, bytes, events and keys by account. StartWith has to
 * come first, since Login and Peer both need the server's port. Login reaches the server over the
 * loopback, so its forwarded header is what makes one machine look like many callers. Advance
 * brings allowances back without a wait, and the tests that read the database drop the server
 * first.
 */
#include <SQLiteCpp/Database.h>

#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

class LimitsTest : public ServerTest {
protected:
    // `change` edits the settings before the server is built from them. To start a second server,
    // reset `server` first: the assignment builds the new one before it destroys the old.
    void StartWith(const std::function<void(ServerSettings&)>& change, const std::string& host = "127.0.0.1",
                   const std::filesystem::path& folder = {}) {
        auto options = Options(folder);
        options.host = host;
        change(options.settings);
        server = std::make_unique<StandInServer>(options);
    }

    // A login that may make its account, as a device sends it, from the address that the proxy header names (its
    // lines apart by "|").
    httplib::Result Login(const std::string& customId, const std::string& forwardedFor = "") {
        httplib::Client http("127.0.0.1", server->Port());
        hosted::LoginRequest request;
        request.customId = customId;
        httplib::Headers headers;
        for (std::size_t start = 0; start < forwardedFor.size();) {
            // Without another bar, find gives npos and min cuts it to the length, so the last
            // piece runs to the end and `start` goes past it. "A|B" gives two header lines, A and
            // B, and an empty text gives none.
            const std::size_t bar = std::min(forwardedFor.find('|', start), forwardedFor.size());
            headers.emplace("X-Forwarded-For", forwardedFor.substr(start, bar - start));
            start = bar + 1;
        }
        return http.Post("/" + std::string(hosted::LOGIN.path), headers, serial::ToJson(request), "application/json");
    }

    static std::string ErrorOf(const httplib::Result& reply) {
        return reply ? serial::FromJson<hosted::Refusal>(reply->body).error : "no reply";
    }
};

// 0 is no HTTP status, so a lost connection fails the comparison instead of reading a response
// that isn't there.
int Status(const httplib::Result& reply) {
    return reply ? reply->status : 0;
}

TEST_F(LimitsTest, OneAddressMakesAFewAccountsAtOnceThenOneEachPeriod) {
    // {3, 10} is three accounts at once and then one more for each 10 minutes.
    StartWith([](ServerSettings& settings) { settings.accountsFromAnAddress = {3, 10}; });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Status(Login("device-" + std::to_string(i))), 200) << i;
    const auto refused = Login("device-3");
    EXPECT_EQ(Status(refused), 429);
    EXPECT_EQ(ErrorOf(refused), "too_many_requests");
    EXPECT_EQ(Status(Login("device-0")), 200) << "a known account still logs in";

    // The refused try at nine minutes doesn't put off the account due at ten. That brings one
    // back, not three, so device-4 is refused.
    Advance(9 * Rules::MINUTE);
    EXPECT_EQ(Status(Login("device-3")), 429);
    Advance(Rules::MINUTE);
    EXPECT_EQ(Status(Login("device-3")), 200);
    EXPECT_EQ(Status(Login("device-4")), 429);
}

TEST_F(LimitsTest, ACallerBehindATrustedProxyIsCountedByTheAddressThatItRelays) {
    // Without a trusted proxy the header is the caller's own word, and changes nothing.
    StartWith([](ServerSettings& settings) { settings.accountsFromAnAddress = {1, 60}; });
    EXPECT_EQ(Status(Login("a", "203.0.113.1")), 200);
    EXPECT_EQ(Status(Login("b", "203.0.113.2")), 429);

    server.reset();
    StartWith([](ServerSettings& settings) {
        settings.accountsFromAnAddress = {1, 60};
        settings.trustedProxies = {"127.0.0.1"};
    });
    EXPECT_EQ(Status(Login("a", "203.0.113.1")), 200);
    EXPECT_EQ(Status(Login("b", "198.51.100.7, 203.0.113.2")), 200) << "the proxy's own entry is the last";
    EXPECT_EQ(Status(Login("c", "203.0.113.2")), 429);
    // An IPv6 home is one address, whatever its last 64 bits.
    EXPECT_EQ(Status(Login("d", "2001:db8:1:2::10")), 200);
    // Both addresses start with 2001:db8:1:2 and share one allowance; the next has 3 in the fourth
    // group and counts apart.
    EXPECT_EQ(Status(Login("e", "2001:db8:1:2:ffff::1")), 429);
    EXPECT_EQ(Status(Login("f", "2001:db8:1:3::10")), 200);
}

TEST_F(LimitsTest, AForwardedAddressWithAPortCountsAsTheAddress) {
    StartWith([](ServerSettings& settings) {
        settings.accountsFromAnAddress = {1, 60};
        settings.trustedProxies = {"127.0.0.1"};
    });
    EXPECT_EQ(Status(Login("a", "10.0.0.9:1111")), 200);
    EXPECT_EQ(Status(Login("b", "10.0.0.9:2222")), 429);
    EXPECT_EQ(Status(Login("c", "10.0.0.9")), 429);
    EXPECT_EQ(Status(Login("d", "[2001:db8::9]:1111")), 200);
    EXPECT_EQ(Status(Login("e", "[2001:db8::9]:2222")), 429);
}

TEST_F(LimitsTest, ACallerCannotWriteItsWayPastTheProxiesOrChargeAnotherAddress) {
    // An outer proxy at 192.0.2.10 relays to an inner one on the loopback, which a listener of both families sees as
    // ::ffff:127.0.0.1.
    StartWith(
        [](ServerSettings& settings) {
            settings.accountsFromAnAddress = {1, 60};
            settings.trustedProxies = {"127.0.0.1", "192.0.2.10"};
        },
        "::ffff:127.0.0.1");
    // Each caller once, however the lines before the proxies' own read.
    EXPECT_EQ(Status(Login("a", "198.51.100.1|203.0.113.1, 192.0.2.10")), 200);
    EXPECT_EQ(Status(Login("b", "198.51.100.2|203.0.113.1|192.0.2.10")), 429);
    EXPECT_EQ(Status(Login("c", "203.0.113.1, 192.0.2.10")), 429);
    EXPECT_EQ(Status(Login("d", "203.0.113.2, 192.0.2.10")), 200) << "another caller behind the same proxies";
    // The addresses that were only named kept their allowance.
    EXPECT_EQ(Status(Login("e", "198.51.100.1, 192.0.2.10")), 200);
    EXPECT_EQ(Status(Login("f", "198.51.100.2, 192.0.2.10")), 200);
}

TEST_F(LimitsTest, WhatAnAddressSpentOutlastsARestartUntilItIsWholeAgain) {
    const TemporaryFolder folder;
    const auto restart = [&] {
        server.reset();
        StartWith(
            [](ServerSettings& settings) {
                settings.accountsFromAnAddress = {2, 10};
                settings.trustedProxies = {"127.0.0.1"};
            },
            "127.0.0.1", folder.path);
    };
    const std::string home = "203.0.113.1";
    restart();
    EXPECT_EQ(Status(Login("a", home)), 200);
    EXPECT_EQ(Status(Login("b", home)), 200);
    restart();
    EXPECT_EQ(Status(Login("c", home)), 429) << "the restart gave nothing back";
    Advance(10 * Rules::MINUTE);
    restart();
    EXPECT_EQ(Status(Login("c", home)), 200) << "one came back, counted from before the restart";
    EXPECT_EQ(Status(Login("d", home)), 429);

    // Once whole again, an address is forgotten.
    const auto addressesKept = [&] {
        server.reset();
        SQLite::Database db(folder.path / "standin.sqlite");
        return db.execAndGet("SELECT COUNT(*) FROM allowances").getInt();
    };
    EXPECT_EQ(addressesKept(), 1);
    Advance(20 * Rules::MINUTE);
    restart();
    EXPECT_EQ(Status(Login("e", "203.0.113.2")), 200);
    EXPECT_EQ(addressesKept(), 1);
}

TEST_F(LimitsTest, NewsletterSignUpsFromOneAddressAreLimited) {
    StartWith([](ServerSettings& settings) { settings.newsletterFromAnAddress = {2, 10}; });
    Peer peer(server->Port(), "reader");
    const auto signUp = [&](int i) {
        // Each sign-up has its own email, so the third is refused for the address that it comes
        // from.
        return peer.Get(std::string(multiplayer::NEWSLETTER) + "?email=fan" + std::to_string(i) +
                        "%40mail.test&gamerTag=READER1&coachName=Lee");
    };
    EXPECT_TRUE(Peer::Read<MpApiResponse>(signUp(1)).success);
    EXPECT_TRUE(Peer::Read<MpApiResponse>(signUp(2)).success);
    const auto refused = signUp(3);
    ASSERT_EQ(Status(refused), 429);
    const auto reply = serial::FromJson<MpApiResponse>(refused->body);
    EXPECT_TRUE(reply.IsError());
    EXPECT_FALSE(reply.success);
    Advance(10 * Rules::MINUTE);
    EXPECT_TRUE(Peer::Read<MpApiResponse>(signUp(3)).success);
}

TEST_F(LimitsTest, AnAccountKeepsAFewFilesOfAFewMegabytes) {
    StartWith([](ServerSettings& settings) {
        settings.filesOfAnAccount = 2;
        settings.uploadMegabytesOfAnAccount = 1;
    });
    Peer owner(server->Port(), "owner");
    // Runs the three steps of an upload in order and returns the first reply that isn't 200, so
    // the test sees the refusal of whichever step gave it.
    const auto upload = [&](const std::string& name, std::size_t bytes) {
        const std::string request = serial::ToJson(hosted::UploadRequest{owner.login.entity, name});
        auto initiated = owner.Hosted(hosted::INITIATE_UPLOAD.path, request);
        if (Status(initiated) != 200) return initiated;
        const auto addresses = serial::FromJson<hosted::UploadAddresses>(initiated->body);
        auto put = owner.http.Put("/" + addresses.uploadUrls.at(0), {{hosted::TICKET_HEADER, owner.ticket}},
                                  std::string(bytes, 'x'), "application/json");
        if (Status(put) != 200) return put;
        return owner.Hosted(hosted::FINALIZE_UPLOAD.path, request);
    };
    constexpr std::size_t HALF = 1 << 19;

    EXPECT_EQ(Status(upload("debug.qvl", HALF)), 200);
    EXPECT_EQ(Status(upload("second.qvl", HALF / 2)), 200);
    const auto thirdFile = upload("third.qvl", 10);
    EXPECT_EQ(Status(thirdFile), 413);
    EXPECT_EQ(ErrorOf(thirdFile), "too_many_files");

    // A file sent again replaces itself, so only the other files count against it.
    EXPECT_EQ(Status(upload("debug.qvl", HALF)), 200);
    // 3 * 524288 / 2 + 1 is 786433 bytes, and with the 262144 of second.qvl makes 1048577, one
    // more than a megabyte of 1048576.
    const auto tooLarge = upload("debug.qvl", 3 * HALF / 2 + 1);
    EXPECT_EQ(Status(tooLarge), 413);
    EXPECT_EQ(ErrorOf(tooLarge), "upload_limit");
    // 524288 twice is exactly 1048576, so a total equal to the limit is let in.
    EXPECT_EQ(Status(upload("second.qvl", HALF)), 200) << "the refused upload kept nothing";
    EXPECT_EQ(Status(upload("second.qvl", HALF + 1)), 413) << "the stored file still counts";

    // Another account has its own.
    Peer other(server->Port(), "other");
    const std::string request = serial::ToJson(hosted::UploadRequest{other.login.entity, "third.qvl"});
    EXPECT_EQ(Status(other.Hosted(hosted::INITIATE_UPLOAD.path, request)), 200);
}

// What an account writes that no game reads back stays of a bounded size: its newest events, and a few keys of user
// data, a call that would keep more changing nothing.
TEST_F(LimitsTest, AnAccountKeepsItsNewestEventsAndAFewKeys) {
    const TemporaryFolder folder;
    StartWith([](ServerSettings&) {}, "127.0.0.1", folder.path);
    Peer writer(server->Port(), "writer");
    hosted::PlayerEvent event;
    event.eventName = "played";
    event.body["filler"] = std::string(3000, 'e');
    for (int i = 0; i < 1010; ++i) {
        event.body["index"] = std::to_string(i);
        ASSERT_EQ(Status(writer.Hosted(hosted::WRITE_EVENT.path, serial::ToJson(event))), 200) << i;
    }
    const auto keys = [&](int call) {
        hosted::DataValues values;
        for (int i = 0; i < 32; ++i) values.data["key-" + std::to_string(call) + "-" + std::to_string(i)] = "v";
        return Status(writer.Hosted(hosted::UPDATE_USER_DATA.path, serial::ToJson(values)));
    };
    // Each call brings 32 new keys: 32, 64, 96. The fourth would make 128 and is refused whole,
    // which the count of 96 at the end confirms.
    EXPECT_EQ(keys(0), 200);
    EXPECT_EQ(keys(1), 200);
    EXPECT_EQ(keys(2), 200);
    EXPECT_EQ(keys(3), 400) << "128 keys";
    server.reset();

    SQLite::Database db((folder.path / "standin.sqlite").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM events").getInt(), 1000);
    const auto kept = [&](int index) {
        // The quotes around the number pin it, so 9 doesn't match 99 or 1009. The pattern ends at
        // the brace, so index has to be the last field of the stored body.
        return db
            .execAndGet("SELECT count(*) FROM events WHERE body LIKE '%\"index\":\"" + std::to_string(index) + "\"}'")
            .getInt();
    };
    // 1010 events less the 1000 kept leaves ten to drop, 0 to 9, so 9 is the newest one gone and
    // 10 the oldest one kept.
    EXPECT_EQ(kept(9), 0) << "the oldest went first";
    EXPECT_EQ(kept(10), 1);
    EXPECT_EQ(kept(1009), 1);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM user_data").getInt(), 96);
}

}  // namespace
}  // namespace torvek::test
