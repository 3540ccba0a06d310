/*
 * Checks when the basketball commentary speaks, what it says and whom it features. The engine
 * holds one line until OnTextDisplayed() releases it, so the tests report an action, read the text
 * and then release it. RigD100() must come right before the report, whose roll it decides.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/narrative/feed/OnCourtPersonaEngine.h"
#include "tests/engine/narrative/feed/Newsroom.h"

namespace torvek::test {
namespace {

using enum PersonaCourtSample::Trigger;

struct CommentaryTest : testing::Test {
    void SetUp() override {
        // One sample per trigger leaves no choice of line. The three-pointer's line names a
        // DPLAYER although no defender is reported, to show that the token is then emptied.
        voice.Init({{{1, "dunk OPLAYER/DPLAYER", DUNK},
                     {2, "three OPLAYER/DPLAYER", THREE},
                     {3, "steal DPLAYER", STEALS},
                     {4, "block OPLAYER", BLOCKS},
                     {5, "foul", AND_ONE},
                     {6, "hot", HOT_STREAK}}});
    }

    OnCourtPersonaEngine voice;
    std::shared_ptr<BasketballPlayer> shooter = GeneratedPlayer(0, 1, "Abara");
    std::shared_ptr<BasketballPlayer> defender = GeneratedPlayer(0, 1, "Brandt");
};

TEST_F(CommentaryTest, EachActionHasItsChanceItsLineAndItsHero) {
    const struct {
        std::function<void()> report;
        int chance;
        std::string line;
        std::string featuredId;
    } actions[] = {
        {[&] { voice.OnDunk(*shooter, *defender); }, 10, "dunk <b>Abara</b>/<b>Brandt</b>", shooter->id},
        {[&] { voice.OnSteal(*shooter, *defender); }, 75, "steal <b>Brandt</b>", defender->id},
        {[&] { voice.OnThreePointer(*shooter); }, 15, "three <b>Abara</b>/", shooter->id},
        {[&] { voice.OnBlock(*shooter, *defender); }, 90, "block <b>Abara</b>", defender->id},
        {[&] { voice.OnAndOne(*shooter); }, 50, "foul", shooter->id},
        {[&] { voice.OnHotStreak(*shooter); }, 15, "hot", shooter->id},
    };
    for (const auto& action : actions) {
        // The roll must be below the chance: for a dunk, 10 stays silent and 9 speaks.
        RigD100(action.chance);
        action.report();
        EXPECT_EQ(voice.GetTextToDisplay(), "") << action.line;

        RigD100(action.chance - 1);
        action.report();
        EXPECT_EQ(voice.GetTextToDisplay(), action.line);
        voice.OnTextDisplayed();
        // The featured player is read after the line is released. For steals and blocks it is the
        // defender, even when the line names only the shooter.
        EXPECT_EQ(voice.GetFeaturedPlayerId(), action.featuredId) << action.line;
    }
}

TEST_F(CommentaryTest, AWaitingLineStaysAndCostsNoRoll) {
    RigD100(1);
    voice.OnAndOne(*shooter);
    // A 2 would be low enough for a block to be told, so only the waiting line can hold it back.
    // The final roll is still that 2, which shows that OnBlock() drew nothing.
    RigD100(2);
    voice.OnBlock(*shooter, *defender);
    EXPECT_EQ(voice.GetTextToDisplay(), "foul");
    EXPECT_EQ(RandomExtension::RollD100(), 2);
}

TEST_F(CommentaryTest, ANicknameIsUsedNowAndThen) {
    shooter->nickname = "Soup";
    int nicknamed = 0;
    for (int block = 0; block < 10'000; ++block) {
        voice.OnBlock(*shooter, *defender);
        nicknamed += voice.GetTextToDisplay() == "block <b>Soup</b>";
        voice.OnTextDisplayed();
    }
    // Rolls 1 to 89 let a block be told, and about 9 in 100 of those use the nickname: some 801 in
    // 10,000 tries. The margin of 80 is about three standard deviations.
    EXPECT_NEAR(nicknamed, 10'000 * 0.89 * 0.09, 80);
}

}  // namespace
}  // namespace torvek::test
