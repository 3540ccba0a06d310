#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/BackendService.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"
#include "platform/ProcessWide.h"
#include "server/StandInServer.h"
#include "tests/support/Fixtures.h"
#include "tests/support/drive/Driver.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek::test {

// One stand-in server on loopback, kept in a folder of its own, and the devices that play against it: each has its
// own data folder, its own career and its own account. One device runs at a time, as the game holds one per process.
class SharedServer : public testing::Test {
protected:
    SharedServer() {
        now = Clock::Now().count();
        StandInServer::Options options;
        options.dataFolder = serverFolder.path;
        options.seed = 11;
        options.clock = [this] { return Clock::Milliseconds(now.load()); };  // the game's clock is reset on restarts
        server = std::make_unique<StandInServer>(std::move(options));
    }

    ~SharedServer() override {
        if (game) game->Settle();
        game.reset();
        server.reset();
    }

    // Starts device `index` (from 0) where it was left, logged in. The first time, its career is founded by
    // `founding`, taps from the main menu as torvek-drive reads them, or else by the autopilot at its first day.
    Driver& Device(std::size_t index, std::string_view founding = {}) {
        if (index == current && game) return *game;
        const auto time = Clock::Now();
        if (game) {
            game->Settle();
            game.reset();
            ResetProcess();
            Clock::UseFake(time);
        }
        while (devices.size() <= index) devices.push_back(std::make_unique<TemporaryFolder>());
        started.resize(devices.size());
        current = index;
        game = std::make_unique<Driver>(devices[index]->path, DEVICE_SEED * (index + 1) + 1000 * ++runs);
        if (!started[index]) {
            if (founding.empty()) {
                game->Autoplay("day 0");
            } else {
                Connect();
                game->Run(founding);
            }
            started[index] = true;
        }
        Reconnect();
        return *game;
    }

    // A new run of the current device's game, which logs in again.
    void Reconnect() {
        game->Restart();
        Connect();
        game->Tap("Continue");
        Until([] { return !BackendService::Instance().GetSessionId().empty(); });
    }

    // Before the game scene, or the game would start a server of its own.
    void Connect() {
        InstallQtHttpClient();
        AppSettings::Instance().serverAddress = server->Address();
    }

    // Moves both clocks, the game's without running its timers on the way, as a device left alone for that long.
    void PassTime(Clock::Milliseconds span) {
        Clock::Advance(span);
        now = Clock::Now().count();
        game->Settle();
    }

    // Real replies take real time: the game is worked until they are in, for a few seconds at most.
    template <class Condition>
    void Until(Condition isDone) {
        for (int round = 0; round < 500 && !isDone(); ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game->Wait(10);
        }
        ASSERT_TRUE(isDone()) << game->Dump();
    }

    // Once the screen has taken its cover off.
    void TapWhenFree(const std::string& name) {
        Until([&] { return game->CanTap(name); });
        game->Tap(name);
    }

    void UntilScreen(const std::string& screen) {
        Until([&] { return game->Screen() == screen; });
    }

    // The whole league as the current device holds it: standings, schedule, rosters.
    static std::string SeasonJson() { return JsonConverter::ToJson(*BasketballDataContainer::Instance().GetSeason()); }

    // Each device and each run its own: the same seed would make the same ids again.
    static constexpr std::uint64_t DEVICE_SEED = 41;

    const TemporaryFolder serverFolder;
    std::atomic<std::int64_t> now;
    std::unique_ptr<StandInServer> server;
    std::vector<std::unique_ptr<TemporaryFolder>> devices;
    std::vector<bool> started;  // whether the device's career is founded
    std::size_t current = 0;
    int runs = 0;
    std::unique_ptr<Driver> game;
};

}  // namespace torvek::test
