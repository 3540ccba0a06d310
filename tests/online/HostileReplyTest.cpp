#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/DovrinApi.h"
#include "online/HostedCall.h"
#include "platform/serial/Serial.h"
#include "tests/online/FakeHttp.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using test::FakeHttp;

constexpr char TICKET[] = "ticket";

std::string User(const std::string& members) {
    return R"({"Id":"u1","gamerTag":"ABC1234",)" + members + "}";
}

class HostileReply : public testing::Test {
protected:
    std::shared_ptr<FakeHttp> http = FakeHttp::Install();
};

// A value that its field cannot hold fails the reply as a malformed one does, whichever call brought it; the values
// that an honest server sends at the edges of their meaning pass.
TEST_F(HostileReply, AUserWhoseNumbersCannotBeIsRefusedAsMalformed) {
    const char* refused[] = {
        R"("Energy":2147483647)",
        R"("ContestEnergy":-7)",
        R"("SagaEnergy":-1)",
        R"("Elo":2147483647)",
        R"("Elo":-3)",
        R"("LeagueIndex":99)",
        R"("LeagueIndex":-1)",
        R"("DivisionIndex":-1)",
        R"("BattlePassXp":-100)",
        R"("Rank":2147483647)",
        R"("WorldwideRank":2147483647)",
        R"("Wins":-1)",
        R"("MpTotalGamesPlayed":-5)",
        R"("PlayerLevel":-2)",
        R"("ContestPoints":-10)",
    };
    for (const char* members : refused) {
        SCOPED_TRACE(members);
        http->Default({200, User(members)});
        EXPECT_THROW(DovrinApi::GetUserAccount(TICKET).Wait(), serial::FormatError);
        EXPECT_THROW(DovrinApi::PlayRankedGame(TICKET).Wait(), serial::FormatError);
        http->Default({200, "[" + User(members) + "]"});
        EXPECT_THROW(DovrinApi::GetLeaderboardData(TICKET, "elo").Wait(), serial::FormatError);
    }

    http->Default({200, User(R"("Energy":0,"ContestEnergy":5,"Elo":0,"LeagueIndex":4,"DivisionIndex":0,)"
                             R"("FranchiseId":-1,"WorldwideRank":0,"Rank":-1,"PlayerLevel":0,"BattlePassXp":0)")});
    const auto honest = DovrinApi::GetUserAccount(TICKET).Wait();
    ASSERT_TRUE(honest);
    EXPECT_EQ(honest->LeagueIndex, 4);
    // The most that torvek-server's own settings may give an energy, and its last division, are no hostile values.
    http->Default({200, User(R"("Energy":1000000,"ContestEnergy":1000000,"SagaEnergy":1000000,"DivisionIndex":1000)")});
    EXPECT_TRUE(DovrinApi::GetUserAccount(TICKET).Wait());

    // The saga energy left after a game comes as the points of a plain reply.
    http->On("ktz21/api/game/play/saga/play", {200, R"({"success":true,"Points":-7})"});
    EXPECT_THROW(DovrinApi::PlaySagaGame(TICKET).Wait(), serial::FormatError);
    http->On("ktz21/api/game/play/saga/play", {200, R"({"success":true,"Points":9})"});
    EXPECT_EQ(DovrinApi::PlaySagaGame(TICKET).Wait()->Points, 9);
}

TEST_F(HostileReply, ATournamentOutsideTheCalendarIsRefusedAsMalformed) {
    const std::string refused[] = {
        R"({"success":true,"isEnabled":true,"endDate":9223372036854775807,"week":-2147483648})",
        R"({"success":true,"isEnabled":true,"endDate":1767225600000,"week":-1})",
        R"({"success":true,"isEnabled":true,"endDate":-5,"week":12})",
        R"({"success":true,"isEnabled":true,"week":12,"franchisePoints":[{"id":1,"points":-40}]})",
    };
    for (const std::string& body : refused) {
        SCOPED_TRACE(body);
        http->Default({200, body});
        EXPECT_THROW(DovrinApi::GetTournamentInfo(TICKET).Wait(), serial::FormatError);
    }
    http->Default({200, R"({"success":true,"isEnabled":true,"endDate":1767225600000,"week":2921})"});
    EXPECT_EQ(DovrinApi::GetTournamentInfo(TICKET).Wait()->GetShownWeek(), 1);
}

// Texts arrive without control and direction characters and no longer than their kind, in every record that brings
// them, and a refusal's words reach its error, and so the log, clean as well.
TEST_F(HostileReply, TextsLoseControlAndDirectionCharactersAndAreBounded) {
    const std::string longTag(1'000'000, 'Q');
    http->On("ktz21/api/users/me", {200, R"({"gamerTag":")" + longTag +
                                             R"(","Name":"Ada\u001b[2J\u0007\u0000m","TeamCity":"Hal\u202eden",)"
                                             R"("TeamName":"Ow\u200fls\u2066\u061c"})"});
    const auto user = DovrinApi::GetUserAccount(TICKET).Wait();
    EXPECT_EQ(user->gamerTag, std::string(32, 'Q'));
    EXPECT_EQ(user->Name, "Ada[2Jm");
    EXPECT_EQ(user->TeamCity, "Halden");
    EXPECT_EQ(user->TeamName, "Owls");

    http->On("ktz21/api/tournament/active",
             {200, R"({"success":true,"title":"Cup\u0007","BattlePassMessage":")" + std::string(5'000, 'm') + R"("})"});
    const auto tournament = DovrinApi::GetTournamentInfo(TICKET).Wait();
    EXPECT_EQ(tournament->title, "Cup");
    EXPECT_EQ(tournament->BattlePassMessage.size(), 500u);

    http->On("ktz21/api/game/play/unranked/NOBODY9",
             {404, R"({"error":"unknown","errorType":"unknown","message":"Nobody\u0007 \u001b]0;owned\u0007here"})"});
    try {
        DovrinApi::PlayFriendlyGame(TICKET, "NOBODY9").Wait();
        ADD_FAILURE() << "The call did not fail";
    } catch (const DovrinApi::RefusedError& refusal) {
        EXPECT_EQ(refusal.message, "Nobody ]0;ownedhere");
        EXPECT_THAT(refusal.what(), testing::Not(testing::ContainsRegex("[\x01-\x1f]")));
    }

    // The hosted back end's records: a leaderboard's names and a refusal's words.
    http->On(
        "hosted/v1/statistics/aroundUser",
        {200, R"({"leaderboard":[{"position":0,"displayName":"CORA\u0007\u202e4821","avatarUrl":"A\u001b:/:B"}]})"});
    const auto board = hosted::Send(hosted::GET_LEADERBOARD_AROUND_USER, {}, TICKET).Wait();
    EXPECT_EQ(board.leaderboard.at(0).displayName, "CORA4821");
    EXPECT_EQ(board.leaderboard.at(0).avatarUrl, "A:/:B");
    http->On("hosted/v1/catalog", {401, R"({"error":"who","message":"Ring\u0007ring"})"});
    try {
        hosted::Send(hosted::GET_CATALOG, {}, TICKET).Wait();
        ADD_FAILURE() << "The call did not fail";
    } catch (const hosted::RefusedError& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("(Ringring)"));
    }
    test::TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek
