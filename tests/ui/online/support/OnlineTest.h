#pragma once

#include "engine/core/DataContainer.h"
#include "online/BackendService.h"
#include "online/DovrinService.h"
#include "tests/support/drive/ScreenTest.h"
#include "tests/ui/online/support/FakeOnline.h"
#include "ui/online/base/AbstractMpScreen.h"

namespace torvek::test {

// A career on its first day, with both servers answering from memory.
class OnlineTest : public ScreenTest {
protected:
    OnlineTest() {
        server.Reset();
        game.Autoplay("day 0");
        Reload();
        server.gamerTag = BackendService::Instance().GetGamerTag();
        server.account.gamerTag = server.gamerTag;
    }

    // A new run of the game, which logs in again and reads the title data as the servers have it now.
    void Reload() {
        game.Restart();
        server.Install();
        game.Tap("Continue");
    }
    ~OnlineTest() override { server.Reset(); }

    // Through the tab bar, with an account stored already.
    void OpenHub() {
        DovrinService::SaveUserAccount(server.account);
        game.Tap("OnlineTab");
    }

    // Taps and waits until a cover that the tap raised has faded.
    void Press(std::string_view name) {
        game.Tap(name);
        game.Wait(AbstractMpScreen::LOADING_HIDE_DELAY_MS + 50);
    }

    std::string CoachTeamId() const { return DataContainer::Instance().getPlayerTeamId(); }
    void DrawOpponent(const std::string& tag = "RIVAL777") { server.opponent = MakeOpponent(tag, CoachTeamId()); }

    // A failure that the screen is expected to have logged, as every online failure is.
    static bool HasLoggedAFailure() { return !TakeLoggedErrors().empty(); }

    FakeOnline& server = FakeOnline::Get();
};

}  // namespace torvek::test
