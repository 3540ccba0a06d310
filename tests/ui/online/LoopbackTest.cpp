#include <atomic>
#include <chrono>
#include <thread>

#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "platform/AppSettings.h"
#include "server/StandInServer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

// The screens against the stand-in server, over real HTTP on loopback, as a player on one machine has them.
class OnLoopback : public ScreenTest {
protected:
    OnLoopback() {
        game.Autoplay("day 0");
        game.Restart();
        now = Clock::Now().count();
        StandInServer::Options options;
        options.seed = 11;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };  // the game's clock is reset on restarts
        server = std::make_unique<StandInServer>(std::move(options));
        InstallQtHttpClient();
        AppSettings::Instance().serverAddress = server->Address();
        game.Tap("Continue");
        Until([] { return !BackendService::Instance().GetSessionId().empty(); });
    }

    ~OnLoopback() override {
        game.Settle();
        server.reset();
    }

    // Real replies take real time: the game is worked until they are in, for a few seconds at most.
    template <class Condition>
    void Until(Condition isDone) {
        for (int round = 0; round < 500 && !isDone(); ++round) {
            std::this_thread::sleep_for(5ms);
            game.Wait(10);
        }
        ASSERT_TRUE(isDone()) << game.Dump();
    }

    // Once the screen has taken its cover off.
    void TapWhenFree(const std::string& name) {
        Until([&] { return game.CanTap(name); });
        game.Tap(name);
    }

    void UntilScreen(const std::string& screen) {
        Until([&] { return game.Screen() == screen; });
    }

    static std::string CoachTeamJson() {
        const auto season = BasketballDataContainer::Instance().GetSeason();
        return JsonConverter::ToJson(*season->getTeamById(DataContainer::Instance().getPlayerTeamId()));
    }

    std::atomic<std::int64_t> now;
    std::unique_ptr<StandInServer> server;
};

TEST_F(OnLoopback, APlayerJoinsPlaysEveryKindOfGameAndTheCareerStaysAsItWas) {
    const std::string before = CoachTeamJson();
    TapWhenFree("OnlineTab");
    TapWhenFree("Join");
    UntilScreen("MP/MpDashboardScreen");
    ASSERT_TRUE(DovrinService::HasAccount());

    TapWhenFree("PlayRanked");
    UntilScreen("GameScoreScreen");
    game.Back();
    TapWhenFree("PlayContest");
    UntilScreen("GameScoreScreen");
    game.Back();

    TapWhenFree("FranchiseCard");
    TapWhenFree("JoinFranchise");
    std::string joined = game.TextOf("FranchiseTitle");
    if (joined == "Founders' Circle") {  // the private one asks for a code
        TapWhenFree("NextFranchise");
        joined = game.TextOf("FranchiseTitle");
    }
    TapWhenFree("JoinFranchise");
    UntilScreen("MP/MpDashboardScreen");
    Until([] { return DovrinService::GetUserAccount()->FranchiseId >= 0; });

    TapWhenFree("TournamentCard");
    UntilScreen("MP/MpTournamentScreen");
    Until([&] { return game.Shows(joined); });
    game.Back();

    TapWhenFree("LiveEventCard");
    UntilScreen("MP/MpLiveEventScreen");
    TapWhenFree("PlayEvent");
    UntilScreen("GameScoreScreen");

    EXPECT_EQ(CoachTeamJson(), before);
}

TEST_F(OnLoopback, WithTheServerGoneEachActionEndsInAToastAndTheHubStaysUsable) {
    TapWhenFree("OnlineTab");
    TapWhenFree("Join");
    UntilScreen("MP/MpDashboardScreen");
    game.Wait(300);
    server.reset();

    const std::vector<std::pair<std::string, std::string>> actions{
        {"PlayRanked", "The game could not be played"},
        {"SaveLineup", "Your lineup could not be uploaded"},
    };
    for (const auto& [button, toast] : actions) {
        TapWhenFree(button);
        Until([&] { return game.Shows(toast) && game.CanTap(button); });
    }
    TapWhenFree("Leaderboards");
    Until([&] { return game.Shows("The server could not be reached."); });
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek::test
