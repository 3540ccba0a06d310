/*
 * Plays from the main menu to the second day of the second season as a player would, with taps,
 * typing and waits and no access to the engine. PlayGame leaves the hub ready for the next game by
 * answering the events that follow, and RunDraft covers the break in the season.
 */
#include "tests/support/drive/ScreenTest.h"

namespace torvek {
namespace {

// A new player's whole first year, by taps alone.
class Journey : public test::ScreenTest {
protected:
    // One event can follow another, and an open one blocks the play button.
    void AnswerEvents() {
        while (game.CanTap("EventChoice0")) game.Tap("EventChoice0");
    }

    void PlayGame() {
        game.Run("tap PlayButton \n tap SkipGame \n tap Continue");
        AnswerEvents();
    }

    void RunDraft() {
        game.Run("tap Start the draft \n tap StartDraft");
        for (int pick = 0; pick < 100 && game.Screen() != "NextGameScreen"; ++pick) {
            // While other teams pick, time has to pass. The cast makes both branches void, as the
            // conditional operator requires.
            game.Shows("Your pick") ? void(game.Run("tap Prospect0 \n tap DraftPlayer")) : game.Wait(350);
        }
        game.Expect("The draft is over");
    }
};

TEST_F(Journey, FromTheMainMenuIntoTheSecondSeason) {
    game.Run(R"(
        tap NewGame
        tap ConfirmTerms
        expect Please accept the terms
        tap AcceptTerms
        tap ConfirmTerms
        tap Instructions
        tap Portland
        type TeamName Pioneers
        type CoachName Robin
        tap CreateTeam
        expect Welcome, coach
        back
        tap PlayButton
        wait 9000
        tap Timeout
        tap OnFloor0
        tap BenchBox
        tap Bench1
        tap EndTimeout
    )");
    const std::string score = game.TextOf("HomeScore") + game.TextOf("VisitorScore");
    game.Run("restart \n tap Continue \n expect Game in progress \n tap PlayButton");
    EXPECT_EQ(game.TextOf("HomeScore") + game.TextOf("VisitorScore"), score);
    game.Run("tap SkipGame \n tap Continue");

    // The game above was the first, so 59 more make 60 before the draft, and 22 after it make 82.
    for (int day = 1; day < 60; ++day) PlayGame();
    RunDraft();
    for (int day = 60; day < 82; ++day) PlayGame();
    // Ends early once the coach is out of the playoffs.
    for (int day = 0; day < 26 && game.Screen() != "EndSeasonScreen"; ++day) PlayGame();

    game.Run(R"(
        tap NextSeason
        tap AdvanceWeek
        tap AdvanceWeek
        tap AdvanceWeek
        tap StartSeason
    )");
    // Eight preseason games come before day 1.
    for (int day = 0; day < 8; ++day) PlayGame();
    game.Expect("Season 2  ·  Day 1");
    PlayGame();
    game.Expect("Season 2  ·  Day 2");
}

}  // namespace
}  // namespace torvek
