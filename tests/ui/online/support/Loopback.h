#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/BackendService.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "server/StandInServer.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek::test {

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
        using namespace std::chrono_literals;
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

}  // namespace torvek::test
