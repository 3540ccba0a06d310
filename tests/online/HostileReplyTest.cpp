#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "online/DovrinApi.h"
#include "online/HostedCall.h"
#include "online/models/LiveEvent.h"
#include "online/models/ServerReply.h"
#include "platform/serial/Serial.h"
#include "server/ServerSettings.h"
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

const ServerSetting& Setting(std::string_view name) {
    const ServerSetting* setting = ServerSetting::Find(name);
    if (!setting) throw std::logic_error("No setting " + std::string(name));
    return *setting;
}

std::string Member(std::string_view name, long long value) {
    return "\"" + std::string(name) + "\":" + std::to_string(value);
}

// Each bound of a user against what torvek-server's own settings let it send: the far ends of their ranges, and years
// of play on them, pass, and so does a negative score; only what no server means fails the reply as a malformed one,
// whichever call brought it.
TEST_F(HostileReply, AUserPassesWithAllThatOurServerMaySendAndNoMore) {
    const ServerSettings defaults;
    const long long AT_MOST = INT_MAX;
    // Ten years of a hundred wins a day, each worth the default factor, from the highest start.
    const long long yearsOfWins = Setting("startingElo").most + 10LL * 365 * 100 * defaults.eloFactor;
    const long long leagues = Setting("leagueFloors").most - Setting("leagueFloors").least + 1;  // rising, one each
    const long long adsForAYear = Setting("rankedEnergy").most + 365LL * Setting("energyForAnAd").most;
    const long long lastLevel = static_cast<long long>(defaults.gamesForRanks.size()) + 1;
    const struct {
        std::string members;
        bool isTaken;
    } cases[] = {
        {Member("Elo", Setting("startingElo").most), true},
        {Member("Elo", yearsOfWins), true},
        {Member("Elo", AT_MOST), true},
        {Member("Elo", -3), false},
        {Member("LeagueIndex", leagues - 1), true},  // one that the game has no name for
        {Member("LeagueIndex", leagues), false},
        {Member("LeagueIndex", -1), false},
        {Member("DivisionIndex", Setting("divisionsInALeague").most), true},
        {Member("DivisionIndex", Setting("divisionsInALeague").most + 1), false},
        {Member("DivisionIndex", -1), false},
        {Member("Energy", adsForAYear), true},
        {Member("ContestEnergy", AT_MOST), true},
        {Member("ContestEnergy", -7), false},
        {Member("SagaEnergy", -1), false},
        {Member("BattlePassXp", AT_MOST), true},
        {Member("BattlePassXp", -100), false},
        {Member("Rank", AT_MOST), true},
        {Member("Rank", -2), false},
        {Member("WorldwideRank", AT_MOST), true},
        {Member("Wins", AT_MOST), true},
        {Member("Wins", -1), false},
        {Member("MpTotalGamesPlayed", -5), false},
        {Member("PlayerLevel", lastLevel), true},
        {Member("PlayerLevel", -2), false},
        {Member("ContestPoints", AT_MOST), true},
        {Member("ContestPoints", -10), true},
        {Member("ContestPoints", INT_MIN), false},
        {Member("Score", -40), true},
        {Member("Score", -AT_MOST), true},
        {Member("Score", INT_MIN), false},
    };
    for (const auto& [members, isTaken] : cases) {
        SCOPED_TRACE(members);
        http->Default({200, User(members)});
        const auto user = [&] { return DovrinApi::GetUserAccount(TICKET).Wait(); };
        const auto opponent = [&] { return DovrinApi::PlayRankedGame(TICKET).Wait(); };
        if (isTaken) {
            EXPECT_TRUE(user());
            EXPECT_TRUE(opponent());
        } else {
            EXPECT_THROW(user(), serial::FormatError);
            EXPECT_THROW(opponent(), serial::FormatError);
        }
        http->Default({200, "[" + User(R"("Score":12)") + "," + User(members) + "]"});
        if (isTaken) {
            EXPECT_EQ(DovrinApi::GetLeaderboardData(TICKET, "liveEventPoints").Wait()->size(), 2u);
        } else {
            EXPECT_THROW(DovrinApi::GetLeaderboardData(TICKET, "liveEventPoints").Wait(), serial::FormatError);
        }
    }
}

// The points that a game has just earned are within what one game can give, either way; the saga energy left after a
// game, which comes as the points of a plain reply, is no less than none.
TEST_F(HostileReply, TheReplyToAGameHoldsWhatAGameCanGive) {
    const long long mostPoints = Setting("contestWinPoints").most;
    const struct {
        long long points;
        bool isTaken;
    } cases[] = {
        {mostPoints, true}, {-mostPoints, true}, {0, true}, {mostPoints + 1, false}, {INT_MIN, false}, {INT_MAX, false},
    };
    for (const auto& [points, isTaken] : cases) {
        SCOPED_TRACE(points);
        http->Default({200, R"({"success":true,"Points":)" + std::to_string(points) + "}"});
        if (isTaken) {
            EXPECT_EQ(DovrinApi::OnContestGamePlayed(TICKET, "ABC1234", 80, 70).Wait()->Points, points);
            EXPECT_EQ(DovrinApi::OnLiveEventGameEnded(TICKET, 80, 70).Wait()->Points, points);
        } else {
            EXPECT_THROW(DovrinApi::OnContestGamePlayed(TICKET, "ABC1234", 80, 70).Wait(), serial::FormatError);
            EXPECT_THROW(DovrinApi::OnLiveEventGameEnded(TICKET, 80, 70).Wait(), serial::FormatError);
        }
    }
    // A refusal's points are not read.
    http->Default({200, R"({"success":false,"Points":-2147483648})"});
    EXPECT_TRUE(DovrinApi::OnLiveEventGameEnded(TICKET, 80, 70).Wait()->IsRefusal());

    http->On("ktz21/api/game/play/saga/play", {200, R"({"success":true,"Points":-7})"});
    EXPECT_THROW(DovrinApi::PlaySagaGame(TICKET).Wait(), serial::FormatError);
    http->On("ktz21/api/game/play/saga/play", {200, R"({"success":true,"Points":9})"});
    EXPECT_EQ(DovrinApi::PlaySagaGame(TICKET).Wait()->Points, 9);
}

// A live event: an energy up to the most that the server's settings allow, or none named; points a game within what a
// game can give.
TEST_F(HostileReply, ALiveEventHoldsWhatOurServerMaySend) {
    const int mostPoints = Setting("contestWinPoints").most;
    const struct {
        int maxEnergy;
        int winPoints;
        int lossPoints;
        bool isTaken;
    } cases[] = {
        {Setting("liveEventEnergy").most, mostPoints, -mostPoints, true},
        {0, 12, 4, true},
        {-1, 12, 4, false},
        {5, mostPoints + 1, 4, false},
        {5, 12, INT_MIN, false},
    };
    for (const auto& [maxEnergy, winPoints, lossPoints, isTaken] : cases) {
        LiveEvent event;
        event.MaxEnergy = maxEnergy;
        event.WinPointsBonus = winPoints;
        event.LossPointsBonus = lossPoints;
        if (isTaken) {
            EXPECT_NO_THROW(ServerReply::Take(event)) << maxEnergy << " " << winPoints << " " << lossPoints;
        } else {
            EXPECT_THROW(ServerReply::Take(event), serial::FormatError)
                << maxEnergy << " " << winPoints << " " << lossPoints;
        }
    }
}

TEST_F(HostileReply, ATournamentOutsideTheCalendarIsRefusedAsMalformed) {
    const std::string refused[] = {
        R"({"success":true,"isEnabled":true,"endDate":9223372036854775807,"week":-2147483648})",
        R"({"success":true,"isEnabled":true,"endDate":1767225600000,"week":-1})",
        R"({"success":true,"isEnabled":true,"endDate":-5,"week":12})",
        R"({"success":true,"isEnabled":true,"week":12,"franchisePoints":[{"id":1,"points":-2147483648}]})",
        R"({"success":true,"isEnabled":true,"week":12,"franchisePoints":[{"id":1,"ranking":-1}]})",
    };
    for (const std::string& body : refused) {
        SCOPED_TRACE(body);
        http->Default({200, body});
        EXPECT_THROW(DovrinApi::GetTournamentInfo(TICKET).Wait(), serial::FormatError);
    }
    http->Default({200, R"({"success":true,"isEnabled":true,"endDate":1767225600000,"week":2921})"});
    EXPECT_EQ(DovrinApi::GetTournamentInfo(TICKET).Wait()->GetShownWeek(), 1);
    // Points below none are what they are.
    http->Default({200, R"({"success":true,"isEnabled":true,"week":12,"franchisePoints":[{"id":1,"points":-40}]})"});
    EXPECT_EQ(DovrinApi::GetTournamentInfo(TICKET).Wait()->GetRankingOf(1).points, -40);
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
