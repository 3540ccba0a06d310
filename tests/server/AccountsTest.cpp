/*
 * Plays one or more players against a running server over HTTP and checks what accounts, tickets
 * and request bodies may do. Start has to come first, because a Peer needs the server's port;
 * constructing the Peer logs in under its custom id and keeps the login reply and ticket. That one
 * ticket opens both the hosted calls and the multiplayer calls, which report refusals in different
 * forms. Several tests follow a refusal with the rightful call, to show that the refusal changed
 * nothing.
 */
#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

TEST_F(ServerTest, AnAccountIsMadeOnceAndEachLoginGetsATicketOfItsOwn) {
    Start();
    Peer first(server->Port(), "6c3f1f5e-0d5b-4a55-9d7e-1c1c1a0f7a11");
    EXPECT_TRUE(first.login.newlyCreated);
    EXPECT_EQ(first.login.entity.type, hosted::PLAYER_ENTITY_TYPE);

    // The same custom id logs in to the same account, but with a new ticket.
    Peer again(server->Port(), "6c3f1f5e-0d5b-4a55-9d7e-1c1c1a0f7a11");
    EXPECT_FALSE(again.login.newlyCreated);
    EXPECT_EQ(again.login.entity.id, first.login.entity.id);
    EXPECT_NE(again.ticket, first.ticket);
    EXPECT_GE(first.ticket.size(), 40u);
    // These 64 characters need no escaping in a header, a query or a form.
    EXPECT_EQ(first.ticket.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);

    first.JoinMultiplayer("A1B2C3D");
    EXPECT_EQ(again.Me().gamerTag, "A1B2C3D");  // both tickets open the one account

    hosted::LoginRequest unknown;
    unknown.customId = "never-seen";
    // With createAccount off, an unknown id is refused instead of getting an account.
    unknown.createAccount = false;
    const auto refused = first.http.Post("/hosted/v1/login", serial::ToJson(unknown), "application/json");
    // A Result is empty when no reply came, and must be checked before it is dereferenced.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
    EXPECT_EQ(serial::FromJson<hosted::Refusal>(refused->body).error, "unknown_account");
}

// Each login adds a ticket, so an account keeps only its newest: logins without end cannot fill the disk.
TEST_F(ServerTest, AnAccountKeepsItsNewestTicketsOnly) {
    Start();
    Peer first(server->Port(), "many-logins");
    std::vector<std::unique_ptr<Peer>> later;
    // With the first login this makes 17 tickets, one more than an account keeps, so exactly the
    // oldest drops out.
    for (int i = 0; i < 16; ++i) later.push_back(NewPeer("many-logins"));
    EXPECT_EQ(first.Hosted(hosted::GET_USER_DATA.path)->status, 401) << "the oldest has gone";
    for (const auto& peer : later) EXPECT_EQ(peer->Hosted(hosted::GET_USER_DATA.path)->status, 200);
}

TEST_F(ServerTest, AMultiplayerAccountThatIsMissingComesBackUnderTheHostedGamerTag) {
    Start();
    Peer peer(server->Port(), "lost");
    // This peer has not called JoinMultiplayer, and no gamer tag is stored on the hosted side
    // either.
    EXPECT_EQ(peer.Get(multiplayer::ME)->status, 404) << "nothing to go by yet";

    hosted::DataValues tag;
    // The multiplayer side looks for the tag under this key of the hosted user data, so the
    // spelling matters.
    tag.data["Gamertag"] = "B0A7F1E";
    ASSERT_EQ(peer.Hosted(hosted::UPDATE_USER_DATA.path, serial::ToJson(tag))->status, 200);
    // This is the same request that got a 404 above; now it brings the account back, at a rating
    // of 1200.
    const DovrinUser user = peer.Me();
    EXPECT_EQ(user.gamerTag, "B0A7F1E");
    EXPECT_EQ(user.Elo, 1200);
    // A second call must find that account, not make another.
    EXPECT_EQ(peer.Me().Id, user.Id);
}

TEST_F(ServerTest, MissingAndForgedTicketsAreRefusedOnBothSides) {
    Start();
    Peer peer(server->Port(), "owner");
    peer.JoinMultiplayer("OWNER01");
    const std::string real = peer.ticket;

    // The last one is the real ticket with a character added, which a comparison of the beginning
    // alone would let through.
    for (const std::string& ticket : {std::string(), std::string("forged-ticket"), real + "x"}) {
        // The helpers send whatever peer.ticket holds, so overwriting it is enough to forge a
        // call.
        peer.ticket = ticket;
        const auto hostedReply = peer.Hosted(hosted::GET_USER_DATA.path);
        ASSERT_TRUE(hostedReply);
        EXPECT_EQ(hostedReply->status, 401) << '"' << ticket << '"';
        EXPECT_EQ(serial::FromJson<hosted::Refusal>(hostedReply->body).error, "not_logged_in");

        for (const auto& reply : {peer.Get(multiplayer::ME), peer.Post(multiplayer::PLAY_RANKED),
                                  peer.Get(std::string(multiplayer::LEADERBOARDS) + "?leaderboard=elo")}) {
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, 401);
            // The multiplayer side reports the error in its own reply type, not in a hosted
            // Refusal.
            EXPECT_TRUE(serial::FromJson<MpApiResponse>(reply->body).IsError());
        }
    }

    // The ticket of a POST travels in the form, not in the query.
    const auto inQuery = peer.http.Post(Peer::Mp(multiplayer::PLAY_SAGA) + "?sessionId=" + real, httplib::Params{});
    // The ticket itself is real here, so the 401 comes from where it was put.
    ASSERT_TRUE(inQuery);
    EXPECT_EQ(inQuery->status, 401);

    // The newsletter alone needs none.
    peer.ticket.clear();
    // The plus sign is sent as %2B, since a bare one in a query stands for a space.
    const auto newsletter =
        peer.Get(std::string(multiplayer::NEWSLETTER) + "?email=fan%2Bone%40mail.test&gamerTag=OWNER01&coachName=Lee");
    EXPECT_TRUE(Peer::Read<MpApiResponse>(newsletter).success);
    const auto badAddress = peer.Get(std::string(multiplayer::NEWSLETTER) + "?email=nobody&gamerTag=X&coachName=Y");
    EXPECT_FALSE(Peer::Read<MpApiResponse>(badAddress).success);
}

TEST_F(ServerTest, OneAccountCannotTouchAnothersItemsOrFiles) {
    Start();
    Peer owner(server->Port(), "owner");
    Peer other(server->Port(), "other");

    // A career record makes the owner the week's best, which pays an item when the week turns.
    hosted::StatisticsRequest record;
    // No other player has a score, so 900 is enough to be the best.
    record.statistics = {{"season_score", 900}};
    ASSERT_EQ(owner.Hosted(hosted::UPDATE_STATISTICS.path, serial::ToJson(record))->status, 200);
    // Moves the server's time past the turn of the week. The score has to be in before that, and
    // the inventory is read after it.
    Advance(5 * Rules::DAY);
    const auto inventory = Peer::Read<hosted::InventoryResult>(owner.Hosted(hosted::GET_INVENTORY.path));
    ASSERT_EQ(inventory.inventory.size(), 1u);
    const hosted::ItemInstance item = inventory.inventory[0];
    EXPECT_EQ(item.itemClass, "player");

    const std::string consume = serial::ToJson(hosted::ConsumeRequest{item.itemInstanceId, 1});
    // Another's item gets the same 404 as one that is used up, as the owner's second try below
    // shows.
    EXPECT_EQ(other.Hosted(hosted::CONSUME_ITEM.path, consume)->status, 404);
    const auto consumed = Peer::Read<hosted::ConsumeResult>(owner.Hosted(hosted::CONSUME_ITEM.path, consume));
    EXPECT_EQ(consumed.itemInstanceId, item.itemInstanceId);
    EXPECT_EQ(consumed.remainingUses, 0);
    EXPECT_EQ(owner.Hosted(hosted::CONSUME_ITEM.path, consume)->status, 404);

    // Files: the entity must be the caller's, and an upload address works with its owner's ticket only.
    const std::string ownUpload = serial::ToJson(hosted::UploadRequest{owner.login.entity, "debug.qvl"});
    // The other player is logged in properly, so this is a 403 for the wrong entity and not a 401.
    EXPECT_EQ(other.Hosted(hosted::INITIATE_UPLOAD.path, ownUpload)->status, 403);
    const auto addresses = Peer::Read<hosted::UploadAddresses>(owner.Hosted(hosted::INITIATE_UPLOAD.path, ownUpload));
    ASSERT_EQ(addresses.uploadUrls.size(), 1u);
    // The server hands out the address without its leading slash.
    const std::string address = "/" + addresses.uploadUrls[0];
    EXPECT_EQ(address.rfind("/hosted/v1/", 0), 0u);

    // The address is genuine and so is the ticket, but they belong to different accounts.
    const auto foreignPut = other.http.Put(address, {{hosted::TICKET_HEADER, other.ticket}}, "{}", "application/json");
    EXPECT_EQ(foreignPut->status, 404);
    // The 409 also proves that the other player's PUT left nothing behind to finalize.
    EXPECT_EQ(owner.Hosted(hosted::FINALIZE_UPLOAD.path, ownUpload)->status, 409);  // nothing sent yet
    const auto put =
        owner.http.Put(address, {{hosted::TICKET_HEADER, owner.ticket}}, R"({"career":1})", "application/json");
    EXPECT_EQ(put->status, 200);
    EXPECT_EQ(owner.Hosted(hosted::FINALIZE_UPLOAD.path, ownUpload)->status, 200);
    EXPECT_EQ(owner.Hosted(hosted::FINALIZE_UPLOAD.path, ownUpload)->status, 409);  // counted once

    // A file name must not lead out of its directory, so it is refused before an upload address is
    // given.
    const std::string pathLike = serial::ToJson(hosted::UploadRequest{owner.login.entity, "../debug.qvl"});
    EXPECT_EQ(owner.Hosted(hosted::INITIATE_UPLOAD.path, pathLike)->status, 400);
}

// What one player drew, joined or holds is theirs: naming it from another account changes nothing.
TEST_F(ServerTest, AnotherPlayersDrawAndFranchiseAreOutOfReach) {
    Start();
    Peer owner(server->Port(), "owner");
    owner.JoinMultiplayer("OWNER01");
    Peer other(server->Port(), "other");
    other.JoinMultiplayer("OTHER01");

    // The draw belongs to the owner, and the report below has to name the opponent it gave.
    const auto drawn = Peer::Read<DovrinUser>(owner.Post(multiplayer::PLAY_RANKED));
    ASSERT_TRUE(Peer::Read<MpApiResponse>(owner.Post(multiplayer::JOIN_FRANCHISE, {{"franchiseId", "2"}})).success);
    // One report serves both players, so whoever sends it is the only difference between the 409s
    // and the success further down.
    const httplib::Params report = {{"opponent", drawn.gamerTag}, {"d", Reciprocal(100)}, {"v", Reciprocal(90)}};
    // All three requests are sent, in this order, before the first is checked. The repeated one
    // shows that a refusal leaves no draw behind for a second try.
    for (const auto& reply :
         {other.Post(multiplayer::RANKED_PLAYED, report), other.Post(multiplayer::RANKED_PLAYED, report),
          other.Post(multiplayer::CONTEST_PLAYED, report)}) {
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 409) << reply->body;
    }
    // The other player is in no franchise, so there is nothing to leave; the owner's must still be
    // 2 at the end.
    EXPECT_FALSE(Peer::Read<MpApiResponse>(other.Post(multiplayer::LEAVE_FRANCHISE)).success);
    EXPECT_EQ(other.Me().MpTotalGamesPlayed, 0);

    // The owner's draw has outlived the other player's three attempts to report it.
    EXPECT_TRUE(Peer::Read<MpApiResponse>(owner.Post(multiplayer::RANKED_PLAYED, report)).success);
    const DovrinUser after = owner.Me();
    EXPECT_EQ(after.Wins, 1);
    EXPECT_EQ(after.FranchiseId, 2);
}

TEST_F(ServerTest, BodiesAreBoundedAndReadBeforeUse) {
    Start();
    Peer peer(server->Port(), "bodies");
    peer.JoinMultiplayer("BODIES1");

    // A missing reply becomes -1, so a dropped connection fails the check instead of dereferencing
    // an empty Result.
    const auto status = [](const httplib::Result& reply) { return reply ? reply->status : -1; };
    EXPECT_EQ(status(peer.http.Post("/hosted/v1/login", "{\"customId\":", "application/json")), 400);
    // This is valid JSON, but a list where the call expects an object.
    EXPECT_EQ(status(peer.Hosted(hosted::UPDATE_USER_DATA.path, "[1,2,3]")), 400);
    EXPECT_EQ(status(peer.Hosted(hosted::UPDATE_USER_DATA.path, R"({"data":{"k":")" + std::string(5000, 'v') + "\"}}")),
              400);
    EXPECT_EQ(status(peer.Hosted(hosted::SET_DISPLAY_NAME.path, R"({"displayName":""})")), 400);
    EXPECT_EQ(status(peer.Hosted(hosted::WRITE_EVENT.path,
                                 R"({"eventName":"e","body":{"v":")" + std::string(5000, 'v') + "\"}}")),
              400);
    EXPECT_EQ(status(peer.Hosted(hosted::UPDATE_STATISTICS.path, R"({"statistics":[{"name":"wins","value":3}]})")),
              400);

    const std::string huge(2 << 20, ' ');
    // Two MiB of blanks are no JSON either, so 413 instead of 400 shows that the size is judged
    // before the text is parsed.
    EXPECT_EQ(status(peer.Hosted(hosted::UPDATE_USER_DATA.path, huge)), 413);
    EXPECT_EQ(status(peer.Post(multiplayer::LINEUP, {{"team", huge}, {"meta", "3"}})), 413);
    // Uploads have a higher limit than the other calls, hence 17 MiB. The token is made up, yet
    // the answer is about size.
    const std::string tooLargeUpload(17 << 20, 'x');
    EXPECT_EQ(status(peer.http.Put("/hosted/v1/files/upload?token=t", {{hosted::TICKET_HEADER, peer.ticket}},
                                   tooLargeUpload, "application/json")),
              413);

    // A result needs scores it can read, and a game drawn before it.
    const auto opponent = Peer::Read<DovrinUser>(peer.Post(multiplayer::PLAY_RANKED));
    EXPECT_EQ(
        status(peer.Post(multiplayer::RANKED_PLAYED, {{"opponent", opponent.gamerTag}, {"d", "abc"}, {"v", "0.01"}})),
        400);
    // A missing score is refused just like an unreadable one.
    EXPECT_EQ(status(peer.Post(multiplayer::RANKED_PLAYED, {{"opponent", opponent.gamerTag}, {"v", "0.01"}})), 400);
    EXPECT_EQ(status(peer.Post(multiplayer::LIVE_EVENT_PLAYED, {{"homeScore", "1e9"}, {"visitorScore", "3"}})), 400);
    // A refused report keeps the draw.
    EXPECT_EQ(status(peer.Post(multiplayer::RANKED_PLAYED,
                               {{"opponent", opponent.gamerTag}, {"d", Reciprocal(90)}, {"v", Reciprocal(80)}})),
              200);
}

}  // namespace
}  // namespace torvek::test
