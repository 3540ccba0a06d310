/*
 * Drives the lineup screen in its three uses: the coach's team, another team and the free agents.
 * The first is reached by taps, the others by loading the screen with arguments. Expected names
 * come from the season itself, so they follow whatever league was generated.
 */
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/util/ListExtensions.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"

namespace torvek {
namespace {

using testing::HasSubstr;

class Lineup : public test::ScreenTest {
protected:
    Lineup() { game.Autoplay("day 5"); }

    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
};

TEST_F(Lineup, ASwapAndTheChosenColumnsSurviveARestart) {
    game.Run("tap Lineup \n tap Starter0Swap");
    EXPECT_THAT(game.TextOf("Candidate0"), testing::StartsWith("PG"));
    // The second man takes the first place, so the top row turns from PG to SG until the automatic
    // lineup restores it.
    game.Tap(League().ListTeams.at(0)->ListPlayers.at(1)->name);
    game.Run(R"(
        tap Menu
        tap StatsDisplay
        tap Season statistics
        restart
        tap Continue
        tap Lineup
        expect PPG
    )");
    EXPECT_THAT(game.TextOf("Starter0"), testing::StartsWith("SG"));

    game.Tap("AutoLineup");
    EXPECT_THAT(game.TextOf("Starter0"), testing::StartsWith("PG"));
}

TEST_F(Lineup, AnotherTeamCannotBeReordered) {
    game.Screens().LoadScreen("Lineup", true, LineupArgs{.TeamId = League().ListTeams.at(1)->id});
    game.Settle();
    // Shows that the rows are there, so the two refusals below can't come from an empty screen.
    EXPECT_TRUE(game.CanTap("Starter0"));
    EXPECT_FALSE(game.CanTap("Starter0Swap"));
    EXPECT_FALSE(game.CanTap("AutoLineup"));
}

TEST_F(Lineup, FreeAgentsAreFilteredAndSearched) {
    game.Screens().LoadScreen("Lineup", true, LineupArgs{.IsFreeAgents = true});
    game.Settle();
    game.Run("tap Filter \n tap Center");
    EXPECT_THAT(game.TextOf("Player0"), testing::StartsWith("C "));

    // The tap turns the free agents' limit off, which is why the expected leader is sought among
    // all players of the league.
    game.Run("tap Search \n tap FreeAgentsOnly \n expect (50+) \n tap Sort9 \n tap ShowResults");
    const auto byPoints =
        ListExtensions::OrderByDescending(League().GetAllListPlayers(), &BasketballPlayer::GetSeasonPtsPerGame);
    EXPECT_THAT(game.TextOf("Player0"), HasSubstr(byPoints.at(0)->name));

    game.Run("back \n type Name zz \n expect (0) \n tap ShowResults \n expect Nobody matches");
}

}  // namespace
}  // namespace torvek
