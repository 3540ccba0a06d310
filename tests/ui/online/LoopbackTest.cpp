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
#include "tests/ui/online/support/Loopback.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek::test {
namespace {

using namespace std::chrono_literals;

TEST_F(OnLoopback, APlayerJoinsPlaysEveryKindOfGameAndTheCareerStaysAsItWas) {
    // Taken before joining and compared after the last game, so a change that any of the online
    // games made to the team would show.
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
    // Read before joining, because the tournament screen is searched for this name later.
    std::string joined = game.TextOf("FranchiseTitle");
    if (joined == "Founders' Circle") {  // the private one asks for a code
        TapWhenFree("NextFranchise");
        joined = game.TextOf("FranchiseTitle");
    }
    TapWhenFree("JoinFranchise");
    UntilScreen("MP/MpDashboardScreen");
    // Reaching the hub is not enough: the stored account has to carry the franchise before the
    // tournament is opened.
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
    // From here on no server answers, though the account and the hub are already there.
    server.reset();

    const std::vector<std::pair<std::string, std::string>> actions{
        {"PlayRanked", "The game could not be played"},
        {"SaveLineup", "Your lineup could not be uploaded"},
    };
    for (const auto& [button, toast] : actions) {
        TapWhenFree(button);
        // Both have to hold at once: the player is told, and the button can be tapped again.
        Until([&] { return game.Shows(toast) && game.CanTap(button); });
    }
    TapWhenFree("Leaderboards");
    Until([&] { return game.Shows("The server could not be reached."); });
    EXPECT_EQ(game.Screen(), "MP/MpDashboardScreen");
    // These failures were expected; the fixture fails a test on logged faults that are left over.
    TakeLoggedErrors();
}

}  // namespace
}  // namespace torvek::test
