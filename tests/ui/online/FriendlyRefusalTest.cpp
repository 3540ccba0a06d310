#include <atomic>
#include <chrono>
#include <thread>

#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "platform/AppSettings.h"
#include "server/StandInServer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

// The hub against the stand-in server, over real HTTP on loopback.
class FriendlyRefusal : public ScreenTest {
protected:
    FriendlyRefusal() {
        game.Autoplay("day 0");
        game.Restart();
        now = Clock::Now().count();
        StandInServer::Options options;
        options.seed = 11;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };
        server = std::make_unique<StandInServer>(std::move(options));
        InstallQtHttpClient();
        AppSettings::Instance().serverAddress = server->Address();
        game.Tap("Continue");
        Until([] { return !BackendService::Instance().GetSessionId().empty(); });
    }

    ~FriendlyRefusal() override {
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

    void TapWhenFree(const std::string& name) {
        Until([&] { return game.CanTap(name); });
        game.Tap(name);
    }

    std::atomic<std::int64_t> now;
    std::unique_ptr<StandInServer> server;
};

// The server says why it will not draw the game, and the player reads just that; nothing is logged as a fault, which
// the fixture would fail on.
TEST_F(FriendlyRefusal, AFriendlyGameAgainstAnUnknownTagSaysThatNoTeamPlaysUnderIt) {
    TapWhenFree("OnlineTab");
    TapWhenFree("Join");
    Until([&] { return game.Screen() == "MP/MpDashboardScreen"; });

    Until([&] { return game.CanTap("PlayFriendly"); });  // the cover of the account's refresh is off
    game.Type("FriendTag", "nobody99");
    game.Tap("PlayFriendly");
    Until([&] { return game.Shows("No team plays under this tag"); });
    EXPECT_FALSE(game.Shows("The game could not be played"));
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    Until([&] { return game.CanTap("PlayFriendly"); });
    EXPECT_TRUE(DovrinService::GetFriendsHistory().empty());
}

}  // namespace
}  // namespace torvek::test
