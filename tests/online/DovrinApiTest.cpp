/*
 * Checks the requests that DovrinApi builds and the way its tasks end, with FakeHttp in place of
 * the network. Each test sets the answers, waits for the calls and then looks at `http->sent`,
 * where the index is the order of the calls. The first tests cover where the ticket goes and how
 * values are encoded, the later ones how replies are read, which of them fail a task, and what
 * reaches the log. DovrinApi gets the ticket as an argument on each call, so no login comes before
 * a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/DovrinApi.h"
#include "platform/AppSettings.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "tests/online/FakeHttp.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using test::FakeHttp;
using test::FieldsOf;
using test::HeaderOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Long and unusual enough that finding it in a log line can only mean that the ticket leaked
// there.
constexpr char TICKET[] = "T1CKET-secret_42";
constexpr char API[] = "ktz21/api/";
constexpr char USER[] = R"({"Id":"u1","gamerTag":"ABC1234","Elo":1234,"TeamCity":"Halden"})";

// The form in which FakeHttp keys its routes: the path without ROOT, which already ends in a
// slash.
std::string Api(std::string_view path) {
    return API + std::string(path);
}

class Multiplayer : public testing::Test {
protected:
    std::shared_ptr<FakeHttp> http = FakeHttp::Install();
};

TEST_F(Multiplayer, AReadCarriesTheTicketInItsHeaderAndAChangeInItsFirstFormField) {
    http->On(Api("users/me"), {200, USER});
    http->On(Api("game/lineup"), {200, R"({"success":true})"});

    const auto user = DovrinApi::GetUserAccount(TICKET).Wait();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Elo, 1234);
    // A reference into `sent` holds only until the next request, which may move the vector's
    // elements, so the GET is checked before SaveTeam is called.
    const HttpRequest& get = http->sent.at(0);
    EXPECT_EQ(get.method, HttpRequest::Method::Get);
    EXPECT_EQ(get.url, FakeHttp::ROOT + Api("users/me"));
    EXPECT_EQ(HeaderOf(get, "sessionId"), TICKET);
    EXPECT_TRUE(get.body.empty());

    // The "&" in the id must be escaped in the form; sent raw, it would split the team into two
    // fields.
    const auto saved = DovrinApi::SaveTeam(TICKET, R"({"id":"t&1"})").Wait();
    EXPECT_FALSE(saved->IsRefusal());
    const HttpRequest& post = http->sent.at(1);
    EXPECT_EQ(post.method, HttpRequest::Method::Post);
    EXPECT_FALSE(test::HasHeader(post, "sessionId"));
    EXPECT_THAT(FieldsOf(post.body),
                ElementsAre(Pair("sessionId", TICKET), Pair("team", R"({"id":"t&1"})"), Pair("meta", "3")));
}

TEST_F(Multiplayer, EachPlayAndResultSendsItsOwnFields) {
    http->Default({200, USER});
    DovrinApi::PlayRankedGame(TICKET).Wait();
    DovrinApi::PlayContestGame(TICKET).Wait();
    DovrinApi::PlayFriendlyGame(TICKET, "AB C+D&").Wait();
    DovrinApi::PlayLiveEventGame(TICKET).Wait();
    // The play calls above read a user, the result calls below a record with points, so the
    // default answer changes between them.
    http->Default({200, R"({"success":true,"Points":10})"});
    DovrinApi::OnRankedGamePlayed(TICKET, "OPP", 112, 98).Wait();
    EXPECT_EQ(DovrinApi::OnContestGamePlayed(TICKET, "OPP", 90, 0).Wait()->Points, 10);
    DovrinApi::OnFriendlyGamePlayed(TICKET, "OPP", 1, 2).Wait();
    DovrinApi::OnLiveEventGameEnded(TICKET, 112, 98).Wait();
    DovrinApi::OnEnergyItemBought(TICKET, "contestAd").Wait();
    DovrinApi::JoinFranchise(TICKET, 3).Wait();

    // Takes a request by its place among the calls above; a call put in between shifts all the
    // indexes after it.
    const auto form = [&](std::size_t index) { return FieldsOf(http->sent.at(index).body); };
    // A contest is played on the ranked path and differs only by its `isContest` field. The
    // friend's tag is part of the path, so its space, plus and ampersand arrive as %20, %2B and
    // %26.
    EXPECT_THAT(http->Paths(), ElementsAre(Api("game/play/ranked/play"), Api("game/play/ranked/play"),
                                           Api("game/play/unranked/AB%20C%2BD%26"), Api("game/play/liveEvent/play"),
                                           Api("game/play/ranked/played"), Api("game/play/contest/played"),
                                           Api("game/play/unranked/played"), Api("game/play/liveEvent/played"),
                                           Api("game/play/ranked/shop"), Api("tournament/joinFranchise")));
    EXPECT_THAT(form(0), ElementsAre(Pair("sessionId", TICKET)));
    EXPECT_THAT(form(1), ElementsAre(Pair("sessionId", TICKET), Pair("isContest", "true")));
    EXPECT_THAT(form(2), ElementsAre(Pair("sessionId", TICKET), Pair("isRanked", "False")));
    // The scores travel as reciprocals with 15 significant digits: 1/112 is 0.00892857142857143
    // and 1/98 is 0.0102040816326531.
    EXPECT_THAT(form(4), ElementsAre(Pair("sessionId", TICKET), Pair("opponent", "OPP"),
                                     Pair("d", "0.00892857142857143"), Pair("v", "0.0102040816326531")));
    // A score of 0 has no finite reciprocal and is sent as the word Infinity.
    EXPECT_THAT(form(5), ElementsAre(Pair("sessionId", TICKET), Pair("opponent", "OPP"),
                                     Pair("d", "0.0111111111111111"), Pair("v", "Infinity")));
    // A live event sends its scores as they are.
    EXPECT_THAT(form(7), ElementsAre(Pair("sessionId", TICKET), Pair("homeScore", "112"), Pair("visitorScore", "98")));
    EXPECT_THAT(form(8), ElementsAre(Pair("sessionId", TICKET), Pair("productId", "contestAd")));
    EXPECT_THAT(form(9), ElementsAre(Pair("sessionId", TICKET), Pair("franchiseId", "3")));
}

TEST_F(Multiplayer, QueryValuesArriveUnchangedAndTheNewsletterSendsNoTicket) {
    http->Default({200, R"({"success":true})"});
    DovrinApi::RegisterToNewsletter(TICKET, "a+b@x.example", "AB&C", "Mo Brae").Wait();
    const HttpRequest& newsletter = http->sent.at(0);
    EXPECT_EQ(HeaderOf(newsletter, "sessionId"), "");
    // FieldsOf splits at each raw "&" before it decodes, so "AB&C" comes back whole only if it was
    // escaped in the address.
    EXPECT_THAT(FieldsOf(test::QueryOf(newsletter)),
                ElementsAre(Pair("email", "a+b@x.example"), Pair("gamerTag", "AB&C"), Pair("coachName", "Mo Brae")));

    http->Default({200, "[" + std::string(USER) + "]"});
    const auto entries = DovrinApi::GetLeaderboardData(TICKET, "elo").Wait();
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->at(0).gamerTag, "ABC1234");
    // Here the ticket is part of the address, which is why an error that names the request could
    // give it away.
    EXPECT_THAT(FieldsOf(test::QueryOf(http->sent.at(1))),
                ElementsAre(Pair("sessionId", TICKET), Pair("leaderboard", "elo")));
}

// Members are matched whatever their case: "elo" fills Elo here, as "Elo" does in the other
// replies.
TEST_F(Multiplayer, ARepliesLinesAndUnknownMembersDoNotMatterAndMissingOnesKeepTheirDefaults) {
    http->On(Api("users/me"), {200, "{\n\"gamerTag\":\n\"ABC1234\",\n\"Surprise\":[1,2],\"elo\":7\n}\n"});
    const auto user = DovrinApi::GetUserAccount(TICKET).Wait();
    EXPECT_EQ(user->Elo, 7);
    EXPECT_EQ(user->FranchiseId, -1);
    EXPECT_EQ(user->PlayerLevel, 1);
    // The reply has no Id, so this is the one that a new user starts with.
    EXPECT_EQ(user->Id.size(), 36u);

    // A bare null is a valid reply that means nothing was found: the task succeeds with an empty
    // result and does not throw.
    http->On(Api("users/me"), {200, " null "});
    EXPECT_EQ(DovrinApi::GetUserAccount(TICKET).Wait(), nullptr);
    http->On(Api("users/leaderboards"), {200, "null"});
    EXPECT_EQ(DovrinApi::GetLeaderboardData(TICKET, "elo").Wait(), std::nullopt);
}

// Whatever goes wrong, the task fails, so that no caller keeps a blank user or a refused tournament.
TEST_F(Multiplayer, EveryBadEndingFailsTheTask) {
    // `what` only names the case in the output when an expectation fails.
    struct Case {
        const char* what;
        FakeHttp::Answer answer;
    };
    const Case cases[] = {
        {"an error status", {500, R"({"error":"boom"})"}},
        {"a refusal", {401, R"({"error":"unknown_ticket","message":"Who are you?"})"}},
        {"a refusal with 200", {200, R"({"error":"no_energy","message":"Out of energy","success":false})"}},
        {"a user without a tag", {200, R"({"Id":"x","Elo":5})"}},
        {"rubbish", {200, "<html>Service Unavailable</html>"}},
        {"an empty body", {200, ""}},
        {"a list for a user", {200, "[1,2]"}},
        {"a dead server", {0, "", true}},
        {"a slow server", {0, "", false, true}},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.what);
        http->Default(bad.answer);
        // Both calls get the same answer, so each case is tried on a reader of users and on a
        // reader of tournaments.
        auto user = DovrinApi::PlayRankedGame(TICKET);
        auto tournament = DovrinApi::JoinTournament(TICKET);
        // FakeHttp settles most answers inside Send, so a task that is still open here shows that
        // results are handed over later, from the main loop.
        EXPECT_FALSE(user.IsDone());  // never before the call has returned
        EXPECT_ANY_THROW(user.Wait());
        EXPECT_ANY_THROW(tournament.Wait());
    }

    // A refusal under status 200 fails the tournament's task, even though the other members are
    // readable.
    http->On(Api("tournament/active"), {200, R"({"success":false,"message":"Closed","isEnabled":true})"});
    EXPECT_THROW(DovrinApi::GetTournamentInfo(TICKET).Wait(), std::exception);
    http->On(Api("game/play/saga/play"), {200, R"({"success":false,"message":"No energy"})"});
    // The same kind of reply is a normal result for a saga game, so its caller has to ask
    // IsRefusal.
    EXPECT_TRUE(DovrinApi::PlaySagaGame(TICKET).Wait()->IsRefusal());  // a refusal that the caller reads
}

// Logged as the screens log a failed request: no server set is a state that the player is told of, a dead server a
// failure.
TEST_F(Multiplayer, WithoutAServerACallFailsAndIsLoggedAsAStateNotAFault) {
    std::vector<Log::Kind> kinds;
    const Log::Observer observer([&](const Log::Entry& entry) { kinds.push_back(entry.kind); });
    // Catches only HttpError, so both kinds of failure must be of that type; another exception
    // would leave the test body and fail it.
    const auto logFailureOf = [](DovrinApi::UserTask call) {
        try {
            call.Wait();
            ADD_FAILURE() << "The call did not fail";
        } catch (const HttpError& error) {
            Logger::LogException(error);
        }
    };

    http->Default({0, "", true});
    logFailureOf(DovrinApi::Login(TICKET, "ABC1234"));
    ASSERT_THAT(kinds, testing::Contains(Log::Kind::Exception));
    // The text is the one that FakeHttp gives a lost request. Taking the errors out here also lets
    // the last check of this test expect an empty list.
    EXPECT_THAT(test::TakeLoggedErrors(), ElementsAre("Connection refused"));

    AppSettings::Instance().serverAddress.clear();
    // Drops the entries of the dead server, which would otherwise break the check that only
    // messages were logged.
    kinds.clear();
    logFailureOf(DovrinApi::Login(TICKET, "ABC1234"));
    logFailureOf(DovrinApi::GetUserAccount(TICKET));
    // Each is also true of an empty list, so the list must be shown to hold something.
    EXPECT_THAT(kinds, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Log::Kind::Message)));
    // Only the call to the dead server was sent; without an address the others failed before they
    // reached the client.
    EXPECT_EQ(http->sent.size(), 1U);
    EXPECT_THAT(test::TakeLoggedErrors(), testing::IsEmpty());
}

TEST_F(Multiplayer, TheTicketIsInNoLogLineNorError) {
    std::vector<std::string> lines;
    // Stays in place until the test ends, so it sees the lines logged during the call as well as
    // those at its failure.
    const Log::Observer observer([&](const Log::Entry& entry) { lines.emplace_back(entry.text); });
    http->On(Api("users/leaderboards"), {403, R"({"error":"forbidden"})"});
    try {
        DovrinApi::GetLeaderboardData(TICKET, "elo").Wait();
        ADD_FAILURE() << "A refusal passed";
    } catch (const std::exception& error) {
        // Added after the logged lines, so `lines.back()` is the error's own text.
        lines.emplace_back(error.what());
    }
    // Stops the test here if nothing was gathered, since `back` on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    // The error must still say which request failed and with what status, without the query that
    // holds the ticket.
    EXPECT_THAT(lines.back(), HasSubstr("users/leaderboards"));
    EXPECT_THAT(lines.back(), HasSubstr("403"));
    for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(HasSubstr(TICKET)));
}

}  // namespace
}  // namespace torvek
