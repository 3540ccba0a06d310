/*
 * Runs a StandInServer inside the test process and talks to it over loopback HTTP as one or more
 * devices. A test calls Start first, because NewPeer asks the running server for its port;
 * constructing a Peer then logs it in and keeps the session ticket that its later calls send.
 * Hosted calls and multiplayer GETs carry the ticket in a header, multiplayer POSTs in a form
 * field. The server's clock reads the fixture's `now`, so its time moves only when that value is
 * changed.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "online/models/DovrinUser.h"
#include "online/models/MpApiResponse.h"
#include "online/wire/HostedProtocol.h"
#include "online/wire/MultiplayerPaths.h"
#include "platform/Resources.h"
#include "platform/serial/Serial.h"
#include "server/Rules.h"
#include "server/StandInServer.h"
#include "tests/support/Fixtures.h"

namespace torvek::test {

// One device: its hosted login, then calls of either side with its ticket.
class Peer {
public:
    Peer(int port, const std::string& customId) : http("127.0.0.1", port) {
        http.set_keep_alive(true);
        http.set_tcp_nodelay(true);
        hosted::LoginRequest request;
        request.customId = customId;
        const auto reply =
            http.Post("/" + std::string(hosted::LOGIN.path), serial::ToJson(request), "application/json");
        // ASSERT macros cannot be used in a constructor, so a failure is only recorded here and
        // the next line leaves, with `login` and `ticket` still empty.
        EXPECT_TRUE(reply && reply->status == 200) << (reply ? reply->body : "no reply");
        if (!reply || reply->status != 200) return;
        login = serial::FromJson<hosted::LoginResult>(reply->body);
        ticket = login.sessionTicket;
    }

    httplib::Result Hosted(std::string_view path, const std::string& json = "{}") {
        return http.Post("/" + std::string(path), {{hosted::TICKET_HEADER, ticket}}, json, "application/json");
    }

    httplib::Result Post(const std::string& path, httplib::Params form = {}) {
        form.emplace(multiplayer::SESSION_ID, ticket);
        return http.Post(Mp(path), form);
    }

    httplib::Result Get(const std::string& path) { return http.Get(Mp(path), {{multiplayer::SESSION_ID, ticket}}); }

    DovrinUser Me() { return Read<DovrinUser>(Get(multiplayer::ME)); }

    DovrinUser JoinMultiplayer(const std::string& gamerTag) {
        return Read<DovrinUser>(Post(multiplayer::LOGIN, {{"gamerTag", gamerTag}}));
    }

    static std::string Mp(const std::string& path) { return "/" + std::string(multiplayer::ROOT) + path; }

    // The record of a 200 reply; a test failure otherwise.
    template <class T>
    static T Read(const httplib::Result& reply) {
        EXPECT_TRUE(reply) << "no reply";
        if (!reply) return T{};
        // A wrong status is recorded without stopping: the body still goes through FromJson as a
        // T.
        EXPECT_EQ(reply->status, 200) << reply->body;
        return serial::FromJson<T>(reply->body);
    }

    httplib::Client http;
    hosted::LoginResult login;
    std::string ticket;
};

// A score as the clients send it.
inline std::string Reciprocal(int score) {
    // Dividing by zero would print as "inf", so zero is spelled out. A score of 4 gives "0.25",
    // and 3 gives "0.333333333333333".
    if (score == 0) return "Infinity";
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", 1.0 / score);
    return text;
}

class ServerTest : public testing::Test {
protected:
    ServerTest() { Resources::SetSport("basketball"); }

    StandInServer::Options Options(const std::filesystem::path& folder = {}) {
        StandInServer::Options options;
        options.dataFolder = folder;
        options.seed = 7;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };
        return options;
    }

    // With a server still running, the new one would be built before the assignment destroys the
    // old, so a restart on the same folder resets `server` first.
    void Start(const std::filesystem::path& folder = {}) { server = std::make_unique<StandInServer>(Options(folder)); }

    std::unique_ptr<Peer> NewPeer(const std::string& customId) {
        return std::make_unique<Peer>(server->Port(), customId);
    }

    // A ranked game drawn and reported, the user's side scoring `home`.
    MpApiResponse PlayRanked(Peer& peer, int home, int visitor) {
        const auto opponent = Peer::Read<DovrinUser>(peer.Post(multiplayer::PLAY_RANKED));
        return Peer::Read<MpApiResponse>(
            peer.Post(multiplayer::RANKED_PLAYED,
                      {{"opponent", opponent.gamerTag}, {"d", Reciprocal(home)}, {"v", Reciprocal(visitor)}}));
    }

    void Advance(Rules::Millis span) { now += span; }

    // Declared before `server` and so destroyed after it: the server's clock reads this as long as
    // the server lives. Atomic, as the server may read it on a thread of its own while a test
    // advances it.
    std::atomic<Rules::Millis> now{START_TIME.count()};  // Thursday noon
    std::unique_ptr<StandInServer> server;
};

}  // namespace torvek::test
