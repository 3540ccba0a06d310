/*
 * Plays the online clients against a server that the fixture starts, with requests and replies
 * going over real HTTP. The server gets a temporary folder, a fixed seed and a clock that stands
 * still, and the app settings are pointed at its address. A test logs in on the hosted side, takes
 * the session ticket from there to DovrinApi, and uploads a team before it plays others. The
 * server can be stopped and started again within a test, and the folder carries its data across.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/BackendService.h"
#include "online/DovrinApi.h"
#include "online/DovrinService.h"
#include "online/HostedCall.h"
#include "online/remote/RemoteTeam.h"
#include "platform/AppSettings.h"
#include "platform/MainLoop.h"
#include "platform/Resources.h"
#include "platform/os/OsServices.h"
#include "server/ServerSettings.h"
#include "server/StandInServer.h"
#include "tests/online/LoopbackHttp.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using testing::Contains;
using testing::Field;

// The clients against the stand-in server, over real HTTP on loopback.
class Loopback : public testing::Test {
protected:
    // The data saver and the HTTP client are put in place before the server starts, so that they
    // are there for the first call of a test.
    Loopback() {
        Resources::SetSport("basketball");
        DataContainer::Instance().DataSaver = std::make_shared<DataSaver>();
        DataContainer::Instance().DataSaver->Init();
        OsServices::Instance().http = std::make_shared<test::LoopbackHttp>();
        StartServer();
    }

    ~Loopback() override {
        // Work still queued is finished while the server is there to answer it; the other way
        // round, it would run against a closed port.
        MainLoop::Settle();
        server.reset();
    }

    // A second start uses the same folder, so it finds what the first server stored, and it sets
    // the address again because the port may differ. Reset the old server before calling this: the
    // new one is built before the assignment destroys the old, and both would have the folder
    // open.
    void StartServer(ServerSettings settings = {}) {
        StandInServer::Options options;
        options.settings = std::move(settings);
        options.dataFolder = serverFolder.path;
        options.seed = 7;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };
        server = std::make_unique<StandInServer>(std::move(options));
        AppSettings::Instance().serverAddress = server->Address();
    }

    static BackendService& Backend() { return BackendService::Instance(); }

    // The device's own account, on both sides.
    std::string LogIn() {
        // The hosted login comes first, since it yields the session ticket that DovrinApi::Login
        // then ties to the gamer tag. The ticket is read after the loop has settled.
        Backend().Login().Wait();
        MainLoop::Settle();
        const std::string ticket = Backend().GetSessionId();
        EXPECT_FALSE(ticket.empty());
        const auto user = DovrinApi::Login(ticket, Backend().GetGamerTag()).Wait();
        EXPECT_TRUE(user && user->gamerTag == Backend().GetGamerTag());
        return ticket;
    }

    // Another device's ticket, with its own team uploaded.
    static std::string OtherDevice(const std::string& gamerTag) {
        // A new random id makes this a separate account. The login goes through hosted::Send and
        // not through Backend(), whose single instance holds the first device's session.
        hosted::LoginRequest login;
        login.customId = SecureRandom::GenerateId();
        const std::string ticket = hosted::Send(hosted::LOGIN, login, {}).Wait().sessionTicket;
        DovrinApi::Login(ticket, gamerTag).Wait();
        EXPECT_FALSE(DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(*MakeTeam("Orvik"))).Wait()->IsRefusal());
        return ticket;
    }

    static std::shared_ptr<BasketballTeam> MakeTeam(const std::string& city) {
        DataContainer& data = DataContainer::Instance();
        auto team = std::make_shared<BasketballTeam>(city, "Herons", "#2255aa");
        for (int slot = 0; slot < 10; ++slot) {
            // The remainder deals the positions out in turn: with five of them, slots 2 and 7 both
            // get position 2, and ten players fill each position twice.
            team->AddRandomPlayer(data.getListLastNames(), SportsPlayer::PLAYER_LEVEL_NORMAL,
                                  BasketballPlayer::COEFF_BY_LEVEL, slot % BasketballPlayer::POSITION_COUNT);
        }
        // Positions and strategy are set after the last player is in, so that they take in the
        // whole roster.
        team->OrganizePositions();
        team->ChangeStrategy();
        return team;
    }

    // Members are destroyed in reverse order, so the server goes before the clock that it reads
    // through this fixture and before its folder.
    test::TemporaryFolder serverFolder;
    // No test here moves the time on. It is atomic because the server's clock may be read from
    // another thread than the test's.
    std::atomic<std::int64_t> now{test::START_TIME.count()};
    std::unique_ptr<StandInServer> server;
};

TEST_F(Loopback, AnAccountUploadsItsTeamAndPlaysEveryKindOfGameOnce) {
    const std::string ticket = LogIn();
    const auto team = MakeTeam("Halden");
    ASSERT_FALSE(DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(*team)).Wait()->IsRefusal());

    const auto opponent = DovrinApi::PlayRankedGame(ticket).Wait();
    ASSERT_TRUE(opponent);
    const auto opponentTeam = RemoteTeam::Read(opponent->TeamAsJson, team->id);
    ASSERT_TRUE(opponentTeam);
    EXPECT_GE(opponentTeam->ListPlayers.size(), 5u);
    EXPECT_FALSE(DovrinApi::OnRankedGamePlayed(ticket, opponent->gamerTag, 104, 99).Wait()->IsRefusal());
    EXPECT_THROW(DovrinApi::OnRankedGamePlayed(ticket, opponent->gamerTag, 104, 99).Wait(), HttpError);  // once

    const auto me = DovrinApi::GetUserAccount(ticket).Wait();
    // The one accepted report, 104 to 99, is the single win. The repeated report that threw has
    // added nothing, or this would be 2.
    EXPECT_EQ(me->Wins, 1);
    EXPECT_GT(me->Elo, 1200);
    EXPECT_TRUE(me->HasTeam);
    const auto elo = DovrinApi::GetLeaderboardData(ticket, "elo").Wait();
    ASSERT_TRUE(elo);
    EXPECT_THAT(*elo, Contains(Field(&DovrinUser::gamerTag, me->gamerTag)));

    const auto live = DovrinApi::PlayLiveEventGame(ticket).Wait();
    EXPECT_TRUE(RemoteTeam::Read(live->TeamAsJson, team->id));
    EXPECT_FALSE(DovrinApi::OnLiveEventGameEnded(ticket, 90, 91).Wait()->IsRefusal());
    // A second report is turned down here by a reply that is a refusal, whereas the ranked game's
    // second report throws.
    EXPECT_TRUE(DovrinApi::OnLiveEventGameEnded(ticket, 90, 91).Wait()->IsRefusal());
    const auto saga = DovrinApi::PlaySagaGame(ticket).Wait();
    EXPECT_FALSE(saga->IsRefusal());
    // The points of this reply are the saga energy left after the game, not points won.
    EXPECT_EQ(saga->Points, 9);

    EXPECT_THROW(DovrinApi::JoinTournament(ticket).Wait(), HttpError);  // no franchise yet
    EXPECT_FALSE(DovrinApi::JoinFranchise(ticket, 0).Wait()->IsRefusal());
    const auto contest = DovrinApi::PlayContestGame(ticket).Wait();
    // The contest game is played between joining the franchise and joining the tournament, so its
    // 10 points must show up as the ranking of franchise 0 below.
    EXPECT_EQ(DovrinApi::OnContestGamePlayed(ticket, contest->gamerTag, 80, 0).Wait()->Points, 10);
    const auto tournament = DovrinApi::JoinTournament(ticket).Wait();
    EXPECT_FALSE(tournament->franchisePoints.empty());
    EXPECT_EQ(tournament->GetRankingOf(0).points, 10);
    EXPECT_TRUE(DovrinApi::GetUserAccount(ticket).Wait()->isRegisteredForTournament);
    // A franchise that cannot be joined gives a refusal to read, not an exception.
    EXPECT_TRUE(DovrinApi::JoinFranchise(ticket, 999).Wait()->IsRefusal());
    // The plus sign and the ampersand have meanings of their own in URL-encoded text, so an
    // address and a name that hold them test that they arrive whole.
    EXPECT_FALSE(DovrinApi::RegisterToNewsletter({}, "a+b@club.example", me->gamerTag, "Mo & Co").Wait()->IsRefusal());
}

// A server whose settings start players at the highest rating that they allow, in more leagues than the game names,
// is read whole after a win takes the rating higher still: no reply of it is refused, so no player is locked out.
TEST_F(Loopback, APlayerOnTheHighestRatingsThatOurServerAllowsIsStillRead) {
    // The fixture's constructor has already started a server on the default settings; it has to go
    // before another opens the same folder.
    server.reset();
    ServerSettings settings;
    settings.startingElo = ServerSetting::Find("startingElo")->most;
    settings.eloFactor = ServerSetting::Find("eloFactor")->most;
    // Eight rising floors make leagues 0 to 7. A rating of 700 or more is in the last one, which
    // is the index 7 expected below.
    settings.leagueFloors = {0, 100, 200, 300, 400, 500, 600, 700};
    settings.nearestOpponents = 1;  // the other player at the same rating, not a computer-run club far below
    StartServer(settings);
    const std::string ticket = LogIn();
    ASSERT_FALSE(DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(*MakeTeam("Halden"))).Wait()->IsRefusal());
    // The peer starts at the same rating and has a team uploaded, so the ranked game can find it
    // as the nearest opponent.
    OtherDevice("PEER0001");

    const auto opponent = DovrinApi::PlayRankedGame(ticket).Wait();
    ASSERT_TRUE(opponent);
    EXPECT_FALSE(DovrinApi::OnRankedGamePlayed(ticket, opponent->gamerTag, 104, 99).Wait()->IsRefusal());
    const auto me = DovrinApi::GetUserAccount(ticket).Wait();
    ASSERT_TRUE(me);
    // StartServer took a copy of the settings, so the starting rating can still be read here.
    EXPECT_GT(me->Elo, settings.startingElo);
    EXPECT_EQ(me->LeagueIndex, 7);
    const auto board = DovrinApi::GetLeaderboardData(ticket, "elo").Wait();
    ASSERT_TRUE(board);
    // On this board the user's Score carries the rating, so it has to match the Elo of the
    // account.
    EXPECT_THAT(*board, Contains(Field(&DovrinUser::Score, me->Elo)));
}

TEST_F(Loopback, TwoDevicesPlayAFriendlyGameAgainstEachOthersUploadedTeam) {
    const std::string ticket = LogIn();
    const auto ownTeam = MakeTeam("Halden");
    DovrinApi::SaveTeam(ticket, JsonConverter::ToJson(*ownTeam)).Wait();
    const std::string other = OtherDevice("FRIEND1");

    // The tag is typed in small letters on purpose: the lookup must still find FRIEND1 and answer
    // with the tag as it was registered.
    const auto friendUser = DovrinApi::PlayFriendlyGame(ticket, "friend1").Wait();
    ASSERT_TRUE(friendUser);
    EXPECT_EQ(friendUser->gamerTag, "FRIEND1");
    const auto friendTeam = RemoteTeam::Read(friendUser->TeamAsJson, ownTeam->id);
    ASSERT_TRUE(friendTeam);
    EXPECT_EQ(friendTeam->city, "Orvik");
    DovrinApi::OnFriendlyGamePlayed(ticket, "FRIEND1", 88, 87).Wait();

    // The same game from the other side: the second device's ticket must bring the first device's
    // team, not its own.
    const auto back = DovrinApi::PlayFriendlyGame(other, Backend().GetGamerTag()).Wait();
    EXPECT_EQ(RemoteTeam::Read(back->TeamAsJson, friendTeam->id)->city, "Halden");
    EXPECT_THROW(DovrinApi::PlayFriendlyGame(ticket, "NOBODY9").Wait(), HttpError);
}

TEST_F(Loopback, TheHostedSideKeepsStatisticsItemsAndTheBugReport) {
    LogIn();
    EXPECT_TRUE(DovrinService::GetCurrentLiveEvent());
    EXPECT_TRUE(Backend().GetTitleDataValue("mp_ranks"));
    EXPECT_GT(Backend().GetCurrency(BackendService::CURRENCY_LIVE_EVENT), 0);

    Backend().PostGameStatsOnLeaderboard(*MakeTeam("Halden"), 118, 41, 9, 12);
    // The posted statistics have to reach the server before the leaderboard is asked for, or it
    // could come back without them.
    MainLoop::Settle();
    struct Listener final : ILeaderboardListener {
        void OnLeaderboardLoaded(int, const hosted::LeaderboardResult& loaded) override { result = loaded; }
        void OnLeaderboardLoadingError(int) override { ADD_FAILURE() << "The leaderboard failed"; }
        std::optional<hosted::LeaderboardResult> result;
    } listener;
    const auto alive = std::make_shared<char>();
    Backend().LoadLeaderboard(3, listener, alive);
    // Answers are delivered on the main thread, which is this one, so the test has to run the loop
    // itself until the listener has its result.
    MainLoop::RunUntil([&] { return listener.result.has_value(); });
    ASSERT_FALSE(listener.result->leaderboard.empty());
    EXPECT_EQ(listener.result->leaderboard.at(0).statValue, 118);
    EXPECT_EQ(listener.result->leaderboard.at(0).position, 0);
    // The first 13 characters are the city, the separator and the first four letters of "Herons";
    // what follows them is left unchecked.
    EXPECT_EQ(listener.result->leaderboard.at(0).avatarUrl.substr(0, 13), "Halden:/:Hero");

    EXPECT_TRUE(Backend().UploadFile(R"({"career":"whole"})").Wait());
}

TEST_F(Loopback, ForgedTicketsAndALostServerEndInFailuresThatCacheNothing) {
    const std::string ticket = LogIn();
    // The last of these is the real ticket with one character more, so a comparison of the
    // beginning alone would let it through.
    for (const std::string& forged : {std::string(), std::string("forged"), ticket + "x"}) {
        EXPECT_THROW(DovrinApi::GetUserAccount(forged).Wait(), HttpError) << forged;
        EXPECT_THROW(DovrinApi::PlayRankedGame(forged).Wait(), HttpError) << forged;
    }
    // The account is cached while the server still answers, to show later that the failed calls
    // leave it as it was.
    DovrinService::SaveUserAccount(*DovrinApi::GetUserAccount(ticket).Wait());
    const std::string cached = DovrinService::GetUserAccount()->gamerTag;

    server.reset();
    EXPECT_THROW(DovrinApi::GetUserAccount(ticket).Wait(), HttpError);
    EXPECT_THROW(DovrinApi::GetTournamentInfo(ticket).Wait(), HttpError);
    // These two calls report a lost server by a false result, while the DovrinApi calls above
    // throw.
    EXPECT_FALSE(Backend().LoadTitleData().Wait());
    EXPECT_FALSE(Backend().UploadFile("{}").Wait());
    EXPECT_EQ(DovrinService::GetUserAccount()->gamerTag, cached);

    StartServer();  // on another port, with what it had acknowledged
    // The ticket from before the stop still works, so sessions are kept in the folder along with
    // the accounts.
    EXPECT_EQ(DovrinApi::GetUserAccount(ticket).Wait()->gamerTag, cached);
}

}  // namespace
}  // namespace torvek
