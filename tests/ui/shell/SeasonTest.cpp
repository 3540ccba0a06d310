/*
 * Checks the season tab through the phases of a year: regular season, playoffs, offseason and
 * preseason. Each test has the autoplay bring the league to a phase, opens the tab, and compares
 * its rows with values worked out from the league itself. Some change the league or load a screen
 * directly to reach states that taps alone would not give.
 */
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/util/ListExtensions.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/season/SeasonScreen.h"

namespace torvek {
namespace {

using testing::HasSubstr;

class SeasonView : public test::ScreenTest {
protected:
    static BasketballSeason& League() { return *BasketballDataContainer::Instance().GetSeason(); }
};

TEST_F(SeasonView, LeadsToTeamsScoresAndLeaders) {
    game.Autoplay("day 12");
    const BasketballTeam& coachTeam = *League().ListTeams.at(0);
    game.Run("tap SeasonTab \n expect Game day 13");
    game.Tap(League().ListTeams.back()->ToString());
    EXPECT_EQ(game.Screen(), "LineupScreen");

    game.Run("back \n tap Scores");
    EXPECT_THAT(game.TextOf("Game0"), HasSubstr(coachTeam.teamCompleteName()));

    game.Run("tap Stats \n tap TeamRankings \n tap Blocks \n back \n tap LeagueLeaders \n tap Rebounds");
    // Only players with at least 7 games count; someone with 6 may have a higher average and still
    // not lead the list.
    const auto regulars =
        ListExtensions::Where(League().GetAllListPlayers(), [](const auto& player) { return player->seasonGames > 6; });
    const auto best = ListExtensions::MaxByOrDefault(regulars, &BasketballPlayer::GetSeasonReboundsPerGame);
    EXPECT_THAT(game.TextOf("Player0"), HasSubstr(best->name));
}

TEST_F(SeasonView, AStatisticsLeaderIsAskedForAgainAtTheTap) {
    game.Autoplay("day 12");
    game.Run("tap SeasonTab \n tap Stats");
    BasketballPlayer& overtaker = *League().ListTeams.back()->ListPlayers.back();
    // Makes the last player of the last team the leader after the screen was drawn, so its row
    // still names the old one; the tap must open the new.
    overtaker.SeasonFieldGoalsMade += 1000;

    game.Tap("Leader0");
    EXPECT_EQ(game.Screen(), "PlayerDetailsScreen");
    game.Expect(overtaker.name);
}

TEST_F(SeasonView, OpensOnTheBracketInThePlayoffs) {
    game.Autoplay("playoffs");
    // Plays on until the finalists are known; the final is then the only series listed, hence no
    // Game1.
    Autopilot::TakeOver()->PlayUntil([](const Season& season) { return !season.listPlayoffsFinaleTeamIds.empty(); });
    game.Run("tap SeasonTab \n expect Best of seven");
    EXPECT_THAT(game.TextOf("Game0"), HasSubstr(League().getTeamById(League().listPlayoffsFinaleTeamIds.at(0))->name));
    EXPECT_FALSE(game.CanTap("Game1"));
}

TEST_F(SeasonView, TheScheduleKeepsToTheStoredDays) {
    game.Autoplay("day 80");
    game.Run(
        "tap SeasonTab \n tap Schedule \n expect Day 80 \n tap NextDay \n tap NextDay \n expect Day 82 \n tap Game0");
    // Tapping a game that is not yet played leaves the schedule open.
    EXPECT_EQ(game.Screen(), "Clubhouse/ScheduleScreen");
    EXPECT_FALSE(game.CanTap("NextDay"));

    game.Autoplay("offseason");
    game.Screens().LoadScreen("Clubhouse/Schedule", true);
    game.Settle();
    game.Expect("No games are scheduled");
}

TEST_F(SeasonView, TheDeveloperMenuStopsOnTheLastDayOfThePhase) {
    game.Autoplay("preseason");
    game.Tap("SeasonTab");
    EXPECT_EQ(game.CanTap("DevMenu"), Logger::canLog);
    // Opened directly, as the button exists only where logging is on. The cast to a reference
    // throws if another screen is current.
    dynamic_cast<SeasonScreen&>(*game.Screens().CurrentScreen()).OpenDevMenu();
    game.Settle();
    game.Run("tap TenDays \n restart \n tap Continue \n expect Preseason day 8");
}

}  // namespace
}  // namespace torvek
