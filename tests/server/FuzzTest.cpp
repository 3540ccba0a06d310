/*
 * Sends a seeded stream of noise from two joined players to the hosted, form and query routes, and
 * fails at the first call that gets no answer or a status of 500 or above. One generator decides
 * the caller, the route, the text and when time moves on, so the requests follow from the seed and
 * not from the replies. Both players have to join before the noise starts, since a check after it
 * asks for the first one's gamer tag again.
 */
#include <cstdlib>

#include <pcg_random.hpp>

#include "tests/server/ServerFixture.h"

namespace torvek::test {
namespace {

// Bits of text that the routes read: numbers at their edges, scores, tags, JSON that almost fits.
const std::vector<std::string> PIECES = {"",
                                         "0",
                                         "-1",
                                         "1",
                                         "2147483648",
                                         "-2147483649",
                                         "1e308",
                                         "NaN",
                                         "Infinity",
                                         "0.01",
                                         "0.0000001",
                                         "true",
                                         "False",
                                         "CPU0001",
                                         "cpu0002",
                                         "%00",
                                         "%",
                                         "+",
                                         "&",
                                         "=",
                                         "\xff\xfe",
                                         "{",
                                         "}",
                                         "[",
                                         "]",
                                         "\"",
                                         ":",
                                         ",",
                                         "null",
                                         "{\"data\":{}}",
                                         "{\"statistics\":[{\"name\":\"season_score\",\"value\":-5}]}",
                                         "{\"itemInstanceId\":\"x\",\"consumeCount\":-3}",
                                         "{\"entity\":{\"id\":\"\",\"type\":\"player\"},\"fileName\":\"a\"}",
                                         "{\"statisticName\":\"season_score\",\"maxResultsCount\":2147483647}",
                                         "{\"ListPlayers\":[null,null,null,null,null]}",
                                         "../../etc/passwd",
                                         "'; DROP TABLE players; --"};

// How many calls to make: `usual`, unless TORVEK_FUZZ_ROUNDS asks for a longer run.
int FuzzRounds(int usual) {
    // getenv gives null when the variable is unset, which the first test catches before atoi reads
    // it. atoi makes 0 of text that is no number, so "abc", "0" and "-5" fall back to `usual`,
    // while "20000" is taken.
    const char* asked = std::getenv("TORVEK_FUZZ_ROUNDS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : usual;
}

// The generator comes by reference because each draw has to move the caller's sequence on; a copy
// would give the same text again at the next call.
std::string RandomText(pcg32& random) {
    std::string text;
    // A bound of 4 gives 0 to 3 pieces, so an empty text is a common case. Drawing "{", "null" and
    // "}" joins them to {null}, which looks like JSON and is not.
    const int parts = static_cast<int>(random(4));
    for (int i = 0; i < parts; ++i) text += PIECES[random(static_cast<std::uint32_t>(PIECES.size()))];
    if (random(8) == 0) {
        // One text in eight gets a tail of 0 to 63 raw bytes, zero bytes and broken UTF-8 possibly
        // among them. The length is drawn once, in the initializer; in the condition it would be
        // drawn anew at each turn.
        for (int i = static_cast<int>(random(64)); i > 0; --i) text += static_cast<char>(random(256));
    }
    return text;
}

TEST_F(ServerTest, SeededNoiseOnEveryRouteIsAnsweredWithoutAFault) {
    Start();
    Peer peer(server->Port(), "fuzz");
    peer.JoinMultiplayer("FUZZ001");
    Peer other(server->Port(), "fuzz-other");
    other.JoinMultiplayer("FUZZ002");

    const std::vector<std::string> hostedPaths = {"hosted/v1/login",
                                                  "hosted/v1/user/data",
                                                  "hosted/v1/user/data/update",
                                                  "hosted/v1/user/readOnlyData",
                                                  "hosted/v1/user/displayName",
                                                  "hosted/v1/user/avatar",
                                                  "hosted/v1/title/data",
                                                  "hosted/v1/events",
                                                  "hosted/v1/statistics/update",
                                                  "hosted/v1/statistics/aroundUser",
                                                  "hosted/v1/catalog",
                                                  "hosted/v1/inventory",
                                                  "hosted/v1/inventory/consume",
                                                  "hosted/v1/files/initiate",
                                                  "hosted/v1/files/finalize",
                                                  "hosted/v1/functions/execute",
                                                  "hosted/v1/push/register"};
    // %2e%2e is ".." in percent encoding, put where the path takes a gamer tag.
    const std::vector<std::string> postPaths = {multiplayer::LOGIN,           multiplayer::LINEUP,
                                                multiplayer::PLAY_RANKED,     "game/play/unranked/FUZZ002",
                                                "game/play/unranked/%2e%2e",  multiplayer::PLAY_LIVE_EVENT,
                                                multiplayer::RANKED_PLAYED,   multiplayer::CONTEST_PLAYED,
                                                multiplayer::FRIENDLY_PLAYED, multiplayer::LIVE_EVENT_PLAYED,
                                                multiplayer::PLAY_SAGA,       multiplayer::SHOP,
                                                multiplayer::JOIN_TOURNAMENT, multiplayer::JOIN_FRANCHISE,
                                                multiplayer::LEAVE_FRANCHISE};
    const std::vector<std::string> getPaths = {multiplayer::ME, multiplayer::LEADERBOARDS, multiplayer::NEWSLETTER,
                                               multiplayer::ACTIVE_TOURNAMENT};
    const std::vector<std::string> fieldNames = {
        "gamerTag",     "team",      "meta",        "isContest",   "opponent", "d",         "v",        "homeScore",
        "visitorScore", "productId", "franchiseId", "leaderboard", "email",    "coachName", "sessionId"};

    // The draws don't depend on the replies, so one build sends the same requests at each run and
    // a failing call number can be reached again. A longer run begins with the same calls as the
    // usual one.
    pcg32 random(20260108);
    const int CALLS = FuzzRounds(1500);
    int answered = 0;
    for (int call = 0; call < CALLS; ++call) {
        Peer& caller = random(2) == 0 ? peer : other;
        // The list must have an entry, as a bound of 0 leaves nothing to draw. The written return
        // type hands back a reference into the list instead of a copy.
        const auto pick = [&](const std::vector<std::string>& list) -> const std::string& {
            return list[random(static_cast<std::uint32_t>(list.size()))];
        };
        const auto send = [&]() -> httplib::Result {
            switch (random(3)) {
                case 0: return caller.Hosted(pick(hostedPaths), RandomText(random));
                case 1: {
                    httplib::Params form;
                    // This makes 0 to 4 fields. The same name may come up twice, and Params, a
                    // multimap, then keeps both.
                    for (int i = static_cast<int>(random(5)); i > 0; --i)
                        form.emplace(pick(fieldNames), RandomText(random));
                    return caller.Post(pick(postPaths), form);
                }
                default: {
                    // Encoding keeps a drawn & or = inside its value: "&" goes out as %26 and
                    // can't start a parameter of its own.
                    const std::string query =
                        "?leaderboard=" + httplib::detail::encode_query_param(RandomText(random)) +
                        "&email=" + httplib::detail::encode_query_param(RandomText(random));
                    return caller.Get(pick(getPaths) + query);
                }
            }
        };
        const httplib::Result reply = send();
        // An empty result has no response to read, so this has to stop the test before the status
        // is looked at.
        ASSERT_TRUE(reply) << "call " << call << " had no answer";
        ASSERT_LT(reply->status, 500) << "call " << call << ": " << reply->body;
        ++answered;
        // One call in 50 on average: about 30 steps in 1500 calls, some ten days in all.
        if (random(50) == 0) Advance(Rules::DAY / 3);
    }
    EXPECT_EQ(answered, CALLS);

    // Still whole afterwards.
    EXPECT_EQ(peer.Me().gamerTag, "FUZZ001");
    EXPECT_EQ(Peer::Read<std::vector<DovrinUser>>(peer.Get(std::string(multiplayer::LEADERBOARDS) + "?leaderboard=elo"))
                      .size() >= 34,
              true);
}

}  // namespace
}  // namespace torvek::test
