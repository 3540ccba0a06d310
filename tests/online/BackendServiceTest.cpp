/*
 * Runs BackendService against FakeHttp, from the first login to file uploads, and checks both what
 * it sends and what it makes of the replies. The Hosted fixture points the process-wide services
 * at the fake, a temporary folder and a fresh DataSaver, then answers the login path as a service
 * that knows its accounts. A test sets a route with `http->On`, makes a call, lets the main loop
 * run and reads the requests back through `To` or `Sent`. Restart plays a second start on the same
 * device: the folder, the routes and the known accounts stay, while the list of sent requests
 * starts anew.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "platform/AppSettings.h"
#include "platform/DataFolder.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "platform/os/OsServices.h"
#include "platform/serial/Serial.h"
#include "tests/online/FakeHttp.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using test::FakeHttp;
using test::HeaderOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char TICKET[] = "S-ticket_1";
// An empty JSON object: a success that carries no data, for the paths that a test has not set.
constexpr char OK[] = "{}";

// A hosted back end that remembers the custom ids that it has seen.
class Hosted : public testing::Test {
protected:
    Hosted() {
        StartRun();
        AnswerLogins();
        // The fake's own fallback is a 404, which would make the loads after a login fail in tests
        // that do not care about them.
        http->Default({200, OK});
    }

    // As a new start of the game on the same device; the service remembers what it was told.
    void StartRun() {
        OsServices::Instance().http = http;
        AppSettings::Instance().serverAddress = FakeHttp::ROOT;
        DataFolder::Set(folder.path);
        DataContainer::Instance().DataSaver = std::make_shared<DataSaver>();
        DataContainer::Instance().DataSaver->Init();
    }

    // A custom id is new only the first time it arrives, because `insert` reports whether the set
    // grew. The ids are also kept in order of login, so a test can compare one run's id with the
    // next. A test that puts another answer on this path replaces the responder, and must call
    // this again to get it back.
    void AnswerLogins() {
        http->On("hosted/v1/login", [this](const HttpRequest& request) {
            const auto login = serial::FromJson<hosted::LoginRequest>(request.body);
            const bool isNew = accounts.insert(login.customId).second;
            customIds.push_back(login.customId);
            return FakeHttp::Answer{200, std::string(R"({"sessionTicket":")") + TICKET + R"(","newlyCreated":)" +
                                             (isNew ? "true" : "false") + R"(,"entity":{"id":"E1","type":"player"}})"};
        });
    }

    // Settles first, so that work still queued by the old run ends before the process state is
    // reset. Clearing `sent` makes later counts cover the new run alone; `customIds` is left as it
    // is, so index 1 is the second login.
    void Restart() {
        MainLoop::Settle();
        ResetProcess();
        http->sent.clear();
        StartRun();
    }

    static BackendService& Backend() { return BackendService::Instance(); }

    // Waiting for the login is not enough: the loads that it sets off are still on the main loop,
    // and Settle lets them finish.
    void LogIn() {
        Backend().Login().Wait();
        MainLoop::Settle();
    }

    // Reads the JSON body of each request to the path as a Record, oldest first. The tests take
    // elements with `at`, so a request that was not sent fails the test by an exception.
    template <class Record>
    std::vector<Record> Sent(std::string_view path) const {
        std::vector<Record> records;
        for (const HttpRequest& request : http->To(path)) records.push_back(serial::FromJson<Record>(request.body));
        return records;
    }

    // Shared by all runs of one test, so what the first run saved is there for the next.
    test::TemporaryFolder folder;
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::set<std::string> accounts;
    std::vector<std::string> customIds;
};

// Notes the index of each callback in order, so a test sees a missing call as well as a doubled
// one. `entries` holds the size of the last board loaded.
struct Listener final : ILeaderboardListener {
    void OnLeaderboardLoaded(int index, const hosted::LeaderboardResult& result) override {
        loaded.push_back(index);
        entries = result.leaderboard.size();
    }
    void OnLeaderboardLoadingError(int index) override { errors.push_back(index); }

    std::vector<int> loaded;
    std::vector<int> errors;
    std::size_t entries = 0;
};

// No reply here carries the gamer tag, so the second run can have it only from what the first one
// saved on the device.
TEST_F(Hosted, TheFirstRunCreatesTheAccountAndLaterRunsUseIt) {
    LogIn();
    const auto profile = Backend().GetBackendProfile();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Gamertag.size(), 7u);
    EXPECT_EQ(Backend().GetGamerTag(), profile->Gamertag);
    EXPECT_EQ(Backend().GetSessionId(), TICKET);
    // The login goes out before there is a ticket; the requests after it carry the one from the
    // reply.
    EXPECT_EQ(HeaderOf(http->To("hosted/v1/login").at(0), hosted::TICKET_HEADER), "");
    EXPECT_EQ(HeaderOf(http->To("hosted/v1/user/data").at(0), hosted::TICKET_HEADER), TICKET);
    EXPECT_EQ(Sent<hosted::DataValues>("hosted/v1/user/data/update").at(0).data.at("Gamertag"), profile->Gamertag);
    EXPECT_EQ(Sent<hosted::DisplayNameRequest>("hosted/v1/user/displayName").at(0).displayName, profile->Gamertag);
    for (const char* path :
         {"hosted/v1/user/readOnlyData", "hosted/v1/title/data", "hosted/v1/catalog", "hosted/v1/inventory"}) {
        EXPECT_EQ(http->To(path).size(), 1u) << path;
    }

    Backend().Login().Wait();  // one try a run
    EXPECT_EQ(http->To("hosted/v1/login").size(), 1u);

    Restart();
    LogIn();
    EXPECT_EQ(customIds.at(1), customIds.at(0));
    EXPECT_EQ(Backend().GetGamerTag(), profile->Gamertag);
    // A known account already has its tag, so neither the tag nor the display name is sent again.
    EXPECT_THAT(http->To("hosted/v1/user/data/update"), IsEmpty());
    EXPECT_THAT(http->To("hosted/v1/user/displayName"), IsEmpty());
}

TEST_F(Hosted, OfflineNothingIsStoredAndEveryCallDoesWhatItMayWithoutASession) {
    // Replaces the fixture's responder, so `customIds` stays empty in this run.
    http->On("hosted/v1/login", FakeHttp::Answer{0, "", true});
    LogIn();
    EXPECT_EQ(Backend().GetBackendProfile(), nullptr);
    EXPECT_EQ(Backend().GetGamerTag(), "");
    EXPECT_EQ(Backend().GetSessionId(), "");

    // These six return nothing to look at; the list of paths further down shows that none of them
    // sent a request.
    Backend().SendEvent("EVENT_X");
    Backend().OnSeasonEnded();
    Backend().OnLevelComplete({});
    Backend().PostSeasonScoreOnLeaderboard(900, "");
    Backend().PostGameStatsOnLeaderboard(BasketballTeam("Halden", "Herons", "#112233"), 100, 30, 10, 12);
    Backend().RegisterForPush("token");
    EXPECT_FALSE(Backend().LoadPlayerItems().Wait());
    EXPECT_FALSE(Backend().UploadFile("{}").Wait());
    Listener listener;
    const auto alive = std::make_shared<char>();
    Backend().LoadLeaderboard(3, listener, alive);
    // Nothing runs the main loop in between, so without a session the error has to reach the
    // listener inside the call itself.
    EXPECT_THAT(listener.errors, ElementsAre(3));
    // These loads throw at once, unlike the two above, whose tasks end with false.
    EXPECT_THROW(Backend().LoadTitleData(), NotLoggedInError);
    EXPECT_THROW(Backend().LoadItems(), NotLoggedInError);
    EXPECT_THROW(Backend().GetUserData(), NotLoggedInError);
    EXPECT_THROW(Backend().LoadItemDefinitions(), NotLoggedInError);
    EXPECT_FALSE(Backend().IsCheater());
    EXPECT_EQ(Backend().GetCurrency("LE"), 0);
    EXPECT_EQ(Backend().GetTitleDataValue("mp_ranks"), std::nullopt);
    // A request that was merely queued would show up in the paths after this.
    MainLoop::Settle();
    EXPECT_THAT(http->Paths(), ElementsAre("hosted/v1/login"));
    // Has to be read before Restart, which clears the sent requests.
    const std::string lostId = Sent<hosted::LoginRequest>("hosted/v1/login").at(0).customId;

    Restart();  // the next run is a new identity, and it is kept once the login works
    // Restart keeps the routes, so the lost answer would still be in place.
    AnswerLogins();
    LogIn();
    // Index 0 is the second run's login, since the lost one never reached the responder.
    EXPECT_NE(customIds.at(0), lostId);
    EXPECT_TRUE(Backend().GetBackendProfile());
}

TEST_F(Hosted, TheCheaterMarkAndTheTitleDataAreReadAsTheyAre) {
    http->On("hosted/v1/title/data", FakeHttp::Answer{200, R"({"data":{"n":"12","x":"12a","mp_live_event":""}})"});
    // Only "1" marks a cheater; "true" does not. Each mark needs its own run, because the service
    // logs in once a run.
    for (const auto& [mark, isCheater] : {std::pair{"0", false}, {"true", false}, {"1", true}}) {
        http->On("hosted/v1/user/readOnlyData",
                 FakeHttp::Answer{200, std::string(R"({"data":{"ct":")") + mark + R"("}})"});
        Restart();
        LogIn();
        EXPECT_EQ(Backend().IsCheater(), isCheater) << mark;
    }
    EXPECT_EQ(Backend().GetTitleDataValueAsInt("n"), 12);
    // "12a" gives 0 and not 12: a value counts only if the whole of it is a number.
    EXPECT_EQ(Backend().GetTitleDataValueAsInt("x"), 0);
    EXPECT_EQ(Backend().GetTitleDataValueAsInt("absent"), 0);
    // DovrinService reads the event from the title data that BackendService holds, and an empty
    // value means that there is none.
    EXPECT_EQ(DovrinService::GetCurrentLiveEvent(), std::nullopt);

    http->On("hosted/v1/title/data", FakeHttp::Answer{503, R"({"error":"down"})"});
    EXPECT_FALSE(Backend().LoadTitleData().Wait());
    EXPECT_EQ(Backend().GetTitleDataValueAsInt("n"), 12);  // the last good load stays

    // The event is JSON inside a JSON string, hence the escaped quotes: it is parsed once as title
    // data and once more as an event.
    http->On("hosted/v1/title/data",
             FakeHttp::Answer{
                 200, R"({"data":{"mp_live_event":"{\"Id\":\"e1\",\"MaxEnergy\":5,\"endDateTs\":2000000000}"}})"});
    EXPECT_TRUE(Backend().LoadTitleData().Wait());
    ASSERT_TRUE(DovrinService::GetCurrentLiveEvent());
    EXPECT_EQ(DovrinService::GetCurrentLiveEvent()->MaxEnergy, 5);
    EXPECT_FALSE(DovrinService::GetCurrentLiveEvent()->IsFinished());

    // The outer JSON is sound, so the load succeeds; the broken event shows only when somebody
    // asks for it.
    http->On("hosted/v1/title/data", FakeHttp::Answer{200, R"({"data":{"mp_live_event":"{broken"}})"});
    EXPECT_TRUE(Backend().LoadTitleData().Wait());
    EXPECT_ANY_THROW(DovrinService::GetCurrentLiveEvent());
}

// The game's numbers are all over their caps: 212 becomes 199, 90 becomes 81, 30 assists become 24
// and 45 rebounds become 40. A season score of 2000 becomes 1500, while 700 is under the cap and
// stays.
TEST_F(Hosted, AGameAndASeasonArePostedWithinTheLeaderboardsCaps) {
    LogIn();
    Backend().PostGameStatsOnLeaderboard(BasketballTeam("Halden", "Herons", "#112233"), 212, 90, 30, 45);
    Backend().PostSeasonScoreOnLeaderboard(2000, "_extreme");
    Backend().PostSeasonScoreOnLeaderboard(700, "");
    MainLoop::Settle();

    const auto posts = Sent<hosted::StatisticsRequest>("hosted/v1/statistics/update");
    ASSERT_EQ(posts.size(), 3u);
    std::vector<std::pair<std::string, int>> game;
    for (const auto& statistic : posts[0].statistics) game.emplace_back(statistic.name, statistic.value);
    EXPECT_THAT(game,
                ElementsAre(std::pair{"most_points_game", 199}, std::pair{"player_most_points_game", 81},
                            std::pair{"player_most_rebounds_game", 40}, std::pair{"player_most_assists_game", 24}));
    // The second argument is added to the statistic's name, so an empty one gives plain
    // "season_score".
    EXPECT_EQ(posts[1].statistics.at(0).name, "season_score_extreme");
    EXPECT_EQ(posts[1].statistics.at(0).value, 1500);
    EXPECT_EQ(posts[2].statistics.at(0).name, "season_score");
    EXPECT_EQ(posts[2].statistics.at(0).value, 700);

    // The login sent an update of its own with the tag, so the game's is taken from the end.
    const auto teamData = Sent<hosted::DataValues>("hosted/v1/user/data/update").back().data;
    EXPECT_EQ(teamData.at("teamCity"), "Halden");
    EXPECT_EQ(teamData.at("gamerTag"), Backend().GetGamerTag());
    // The expected logo comes from a second team with the same arguments, which works only while
    // those alone decide the logo.
    const BasketballTeam team("Halden", "Herons", "#112233");
    EXPECT_EQ(Sent<hosted::AvatarRequest>("hosted/v1/user/avatar").at(0).avatarUrl,
              "Halden:/:Herons:/:#112233:/:" + team.logo);
}

// An index names one of the fixed boards, and 4 is the player's most points in a game. A board
// asked for by name reports itself as index 0.
TEST_F(Hosted, ALeaderboardTellsItsListenerOnceAndNotAfterTheScreenHasGone) {
    LogIn();
    http->On("hosted/v1/statistics/aroundUser",
             FakeHttp::Answer{200, R"({"leaderboard":[{"position":0,"statValue":80,"displayName":"ABC1234"}]})"});
    Listener listener;
    auto alive = std::make_shared<char>();
    Backend().LoadLeaderboard(4, listener, alive);
    Backend().LoadLeaderboard("season_score_hard", listener, alive);
    Backend().LoadLeaderboard(7, listener, alive);  // there is no eighth
    MainLoop::Settle();
    EXPECT_THAT(listener.loaded, ElementsAre(4, 0));
    EXPECT_THAT(listener.errors, ElementsAre(7));
    EXPECT_EQ(listener.entries, 1u);
    const auto asked = Sent<hosted::LeaderboardRequest>("hosted/v1/statistics/aroundUser");
    EXPECT_EQ(asked.at(0).statisticName, "player_most_points_game");
    EXPECT_EQ(asked.at(0).maxResultsCount, 20);

    // A slow answer fails only when the fake clock has moved on by TIMEOUT, so Advance is needed
    // where Settle was enough before.
    http->On("hosted/v1/statistics/aroundUser", FakeHttp::Answer{0, "", false, true});
    Backend().LoadLeaderboard(1, listener, alive);
    MainLoop::Advance(FakeHttp::TIMEOUT);
    EXPECT_THAT(listener.errors, ElementsAre(7, 1));

    Backend().LoadLeaderboard(2, listener, alive);
    // Dropping the last copy held here stands for the screen closing while the request is open.
    // The listener itself still exists, so a late call would be seen as a third error.
    alive.reset();
    MainLoop::Advance(FakeHttp::TIMEOUT);
    EXPECT_THAT(listener.errors, ElementsAre(7, 1));
}

TEST_F(Hosted, TheCatalogIsAskedForOnceAndAnItemIsConsumedOnlyWhenTheReplySaysSo) {
    // Only the catalog fails during the login, and the inventory loaded beside it must still be
    // usable.
    http->On("hosted/v1/catalog", FakeHttp::Answer{503, ""});
    http->On("hosted/v1/inventory",
             FakeHttp::Answer{
                 200, R"({"inventory":[{"itemInstanceId":"i1","itemId":"legend"}],"virtualCurrency":{"LE":4}})"});
    LogIn();
    EXPECT_EQ(Backend().GetItemById("legend"), std::nullopt);
    EXPECT_EQ(Backend().GetCurrency("LE"), 4);

    http->On("hosted/v1/catalog", FakeHttp::Answer{200, R"({"catalog":[{"itemId":"legend","itemClass":"player"}]})"});
    EXPECT_TRUE(Backend().LoadItemDefinitions().Wait());
    // Answered from the catalog already held; only a failed load is asked for again.
    EXPECT_TRUE(Backend().LoadItemDefinitions().Wait());
    EXPECT_EQ(http->To("hosted/v1/catalog").size(), 2u);  // the failed one and the first success
    EXPECT_EQ(Backend().GetItemById("legend")->itemClass, "player");

    http->On("hosted/v1/inventory", FakeHttp::Answer{0, "", true});
    EXPECT_FALSE(Backend().LoadPlayerItems().Wait());
    EXPECT_EQ(Backend().GetCurrency("LE"), 4);  // the last good inventory stays

    const hosted::ItemInstance item{"i1", "legend", "player"};
    http->On("hosted/v1/inventory/consume", FakeHttp::Answer{200, R"({"itemInstanceId":"i1","remainingUses":0})"});
    EXPECT_TRUE(Backend().ConsumeItem(item).Wait());
    // Four replies that do not confirm the item: another instance's id, an error under status 200,
    // a bad status with a readable body, and a body that is not JSON.
    for (const FakeHttp::Answer& bad :
         {FakeHttp::Answer{200, R"({"itemInstanceId":"i2"})"}, FakeHttp::Answer{200, R"({"error":"x"})"},
          FakeHttp::Answer{409, OK}, FakeHttp::Answer{200, "rubbish"}}) {
        http->On("hosted/v1/inventory/consume", bad);
        EXPECT_FALSE(Backend().ConsumeItem(item).Wait()) << bad.body;
    }
}

// An upload takes three requests: initiate gives the address, a PUT sends the content, and
// finalize closes it.
TEST_F(Hosted, AnUploadRunsOneAtATimeAndEndsHoweverItFails) {
    EXPECT_FALSE(Backend().UploadFile("early").Wait());  // no account yet
    LogIn();
    http->On("hosted/v1/files/initiate", FakeHttp::Answer{200, R"({"uploadUrls":["hosted/v1/files/put/7"]})"});
    http->On("hosted/v1/files/put/7", FakeHttp::Answer{0, "", false, true});
    auto first = Backend().UploadFile("career one");
    // The first upload still waits for its PUT, so a second one is turned down, not queued.
    EXPECT_FALSE(Backend().UploadFile("career two").Wait());
    EXPECT_FALSE(first.Wait());  // the PUT timed out
    // Finalize must not follow a failed PUT, or the service would be told of a file that it does
    // not have.
    EXPECT_THAT(http->To("hosted/v1/files/finalize"), IsEmpty());

    http->On("hosted/v1/files/put/7", FakeHttp::Answer{201, ""});
    // Succeeds only if the failed upload has made room for the next; the 201 shows that a success
    // need not be 200.
    EXPECT_TRUE(Backend().UploadFile("career three").Wait());
    const HttpRequest put = http->To("hosted/v1/files/put/7").back();
    EXPECT_EQ(put.method, HttpRequest::Method::Put);
    EXPECT_EQ(put.body, "career three");
    EXPECT_EQ(HeaderOf(put, hosted::TICKET_HEADER), TICKET);
    const auto finalized = Sent<hosted::UploadRequest>("hosted/v1/files/finalize");
    ASSERT_EQ(finalized.size(), 1u);
    EXPECT_EQ(finalized[0].fileName, "debug.qvl");
    // The entity is the one from the login reply.
    EXPECT_EQ(finalized[0].entity.id, "E1");

    // A good reply without an address leaves nowhere to send the file, so the upload fails.
    http->On("hosted/v1/files/initiate", FakeHttp::Answer{200, R"({"uploadUrls":[]})"});
    EXPECT_FALSE(Backend().UploadFile("career four").Wait());
    http->On("hosted/v1/files/initiate", FakeHttp::Answer{200, R"({"uploadUrls":["https://files.test/x"]})"});
    http->Default({200, OK});
    EXPECT_TRUE(Backend().UploadFile("career five").Wait());
    // The last request is the finalize and the one before it the PUT, which no route matches and
    // the default answers. HasHeader is used because HeaderOf gives an empty string for a missing
    // header and an empty one alike.
    EXPECT_FALSE(test::HasHeader(http->sent.at(http->sent.size() - 2), hosted::TICKET_HEADER));  // not our server
}

}  // namespace
}  // namespace torvek
