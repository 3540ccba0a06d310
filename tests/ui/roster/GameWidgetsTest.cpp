/*
 * Checks the coaching sheets and the hot and cold marks of the box score. The sheets are built
 * directly on the current screen, without the taps that lead to them, and their choices are then
 * read from the team that a restarted game has loaded. The box score's rules are plain functions
 * of a stat line and need no running game.
 */
#include "engine/basketball/match/BasketGameStats.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "tests/support/drive/ScreenTest.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/roster/box_score/BoxscoreCell.h"
#include "ui/roster/strategies/CoachingRotationsSheet.h"
#include "ui/roster/strategies/CoachingStyleSheet.h"

namespace torvek {
namespace {

class CoachingSheets : public test::ScreenTest {
protected:
    CoachingSheets() { game.Autoplay("day 0"); }

    AbstractPlayerScreen& Host() { return dynamic_cast<AbstractPlayerScreen&>(*game.Screens().CurrentScreen()); }

    // Lets pending work finish before the restart, then returns the team as loaded again. Compare
    // this one, not a team pointer taken earlier: that would show the edit even if nothing had
    // been stored.
    const BasketballTeam& SavedTeam() {
        game.Settle();
        game.Run("restart \n tap Continue");
        return *Host().coachTeam;
    }
};

TEST_F(CoachingSheets, AStrategyIsSavedUnlessTheHostSaysOtherwise) {
    auto* sheet = new Guarded<CoachingStyleSheet>(&Host());
    sheet->CoachTeam = Host().coachTeam;
    sheet->CoachTeam->MainDefenseStrategy = sheet->CoachTeam->SecondaryDefenseStrategy = 1;
    const Rows& choices = sheet->StrategyPicker.Content;

    // With false, the picker sets the secondary defense; the main one keeps its 1 throughout.
    sheet->OpenDefenseStrategyPicker(false);
    ASSERT_EQ(choices.Count(), BasketballTeam::DEFENSE_STRATEGY_COUNT);
    EXPECT_THAT(choices.At<StrategyCell>(0).StrategyDescription.Text(), testing::HasSubstr("-10% as your main"));
    choices.At<StrategyCell>(2).OnClick();
    game.Settle();

    sheet->ShouldSave = false;
    sheet->OpenDefenseStrategyPicker(false);
    EXPECT_TRUE(choices.At<StrategyCell>(2).SelectedMark.IsVisible());
    choices.At<StrategyCell>(3).OnClick();

    const BasketballTeam& team = SavedTeam();
    EXPECT_EQ(team.MainDefenseStrategy, 1);
    EXPECT_EQ(team.SecondaryDefenseStrategy, 3);
}

TEST_F(CoachingSheets, ARotationIsSavedForItsQuarter) {
    auto* sheet = new Guarded<CoachingRotationsSheet>(&Host());
    sheet->Show(Host().coachTeam);
    // Quarters count from 0 here, so 2 is the third. The check that the second quarter is still
    // Classic would catch an index counted from 1.
    sheet->OpenQuarterStrategyClick(2);
    sheet->RotationStrategyPicker.Content.At<StrategyCell>(1).OnClick();
    EXPECT_EQ(sheet->ThirdQuarterStrategy.Text(), "Play the Bench");

    const BasketballTeam& team = SavedTeam();
    EXPECT_EQ(team.SecondQuarterRotationStrategy, BasketballTeam::RotationStrategy::Classic);
    EXPECT_EQ(team.ThirdQuarterRotationStrategy, BasketballTeam::RotationStrategy::MakeBenchPlay);
}

// In the second quarter 6 baskets, 10 rebounds or 8 assists each make a hot hand alone, while 5, 9
// and 7 together do not. Cold needs enough attempts as well as few baskets: 1 of 6 is cold, but 0
// of 5 and 2 of 6 are not.
TEST(Boxscore, TellsAHotHandFromAColdOne) {
    const struct {
        int made, attempts, rebounds, assists;
        bool isHot, isCold;
    } secondQuarter[] = {
        {5, 5, 9, 7, false, false}, {6, 10, 0, 0, true, false}, {0, 0, 10, 0, true, false}, {0, 0, 0, 8, true, false},
        {0, 5, 0, 0, false, false}, {1, 6, 0, 0, false, true},  {2, 6, 0, 0, false, false},
    };
    for (const auto& line : secondQuarter) {
        BasketGameStats stats;
        stats.twoPointsFGMade = line.made;
        stats.twoPointsFGAttempts = line.attempts;
        stats.defensiveRebounds = line.rebounds;
        stats.assists = line.assists;
        EXPECT_EQ(BoxscoreCell::IsPlayerHot(stats, 2), line.isHot) << line.made << '/' << line.attempts;
        EXPECT_EQ(BoxscoreCell::IsPlayerCold(stats), line.isCold) << line.made << '/' << line.attempts;
    }
}

}  // namespace
}  // namespace torvek
