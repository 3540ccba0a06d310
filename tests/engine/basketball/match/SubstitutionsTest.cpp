/*
 * Checks who leaves the floor, who comes in and when the coach's choice stands. The tests set
 * stamina, positions and clock directly, then call ReplaceTiredPlayers, SwapPlayers or
 * playNextAction and compare the five on the floor. The references in the fixture are views into
 * one game, so a change to `roster` or `floor` is seen by the next call.
 */
#include <gtest/gtest.h>

#include "tests/support/basketball/Games.h"

namespace torvek {
namespace {

using Rotation = BasketballTeam::RotationStrategy;

// Everybody is fresh, and the home bench holds centers only.
class Substitutions : public testing::Test {
protected:
    Substitutions() {
        for (const auto& team : {game.HomeTeam, game.VisitorTeam}) {
            for (const auto& player : team->ListPlayers) player->GameEnergy = 50;
        }
        for (std::size_t i = 5; i < roster.size(); ++i) roster[i]->Position = BasketballPlayer::POSITION_CENTER;
    }

    // The game must stay declared ahead of the three references, since members are initialized in
    // this order and the references bind to its contents.
    BasketballGame game = test::GeneratedGame();
    BasketballTeam& home = *game.HomeTeam;
    BasketballPlayerList& roster = home.ListPlayers;
    BasketballPlayerList& floor = game.HomePlayersOnFloor;
};

// The threshold is the lowest stamina at which a player stays. Under Classic a starter on 20 keeps
// his slot and on 19 loses it.
TEST_F(Substitutions, EachPolicyHasItsThresholds) {
    struct Case {
        Rotation policy;
        bool isStarter, isRookie;
        int threshold;
    };
    for (const Case& c : {Case{Rotation::Classic, true, true, 20},
                          {Rotation::MakeBenchPlay, false, false, 40},
                          {Rotation::MakeRookiesPlay, true, true, 10},
                          {Rotation::MakeRookiesPlay, false, true, 10},
                          {Rotation::MakeRookiesPlay, true, false, 20},
                          {Rotation::KeepStarters, true, false, 1},
                          {Rotation::KeepStarters, false, true, 20},
                          {Rotation::ForceKeepStarters, true, true, 10},
                          {Rotation::ForceKeepStarters, false, false, 20}}) {
        home.FirstQuarterRotationStrategy = c.policy;
        // The slot is filled anew in each round, because the round before has ended with a
        // substitution there.
        const auto player = floor[0] = roster[c.isStarter ? 0 : 5];
        player->playerLevel = c.isRookie ? 0 : 1;
        player->GameEnergy = c.threshold;
        EXPECT_EQ(game.ReplaceTiredPlayers(home)[0], player) << c.threshold;
        --player->GameEnergy;
        EXPECT_NE(game.ReplaceTiredPlayers(home)[0], player) << c.threshold;
    }
}

TEST_F(Substitutions, ThePositionComesFirstThenStaminaThenRating) {
    roster[6]->Position = BasketballPlayer::POSITION_PG;
    roster[7] = test::RatedPlayer(4, 70);
    roster[8] = test::RatedPlayer(4, 80);
    // Both now have more stamina than roster[6] with 50, who still gets slot 0 because he is a PG.
    // The other two tie at 60, so the rating of 80 goes in ahead of 70.
    roster[7]->GameEnergy = roster[8]->GameEnergy = 60;
    roster[1]->Position = BasketballPlayer::POSITION_SF;  // just off the floor, so he may not take the next slot
    for (const int slot : {0, 1, 2}) floor[slot]->GameEnergy = 0;

    game.ReplaceTiredPlayers(false);
    EXPECT_EQ(floor, (BasketballPlayerList{roster[6], roster[8], roster[7], roster[3], roster[4]}));
}

TEST_F(Substitutions, TheStartersReturnWhenTheBenchRunsOutAndToCloseTheGame) {
    roster.resize(6);
    game.SwapPlayers(home, *roster[0], *roster[5]);
    // Two men are tired and roster[0] is the one substitute left, so the starting five return,
    // tired or not.
    roster[1]->GameEnergy = roster[2]->GameEnergy = 0;
    EXPECT_EQ(game.ReplaceTiredPlayers(home), home.GetStarters());

    // With roster[2] rested one man is tired, and a single substitute is enough again.
    roster[2]->GameEnergy = 50;
    game.CurrentQuarter = 4;
    game.secondsPlayed = 319;
    EXPECT_EQ(game.ReplaceTiredPlayers(home)[1], roster[5]);
    // At 319 seconds a direct call still sent a substitute in. From 317 a whole action is played,
    // which moves the clock on, and the starters are back by its end.
    game.secondsPlayed = 317;
    game.playNextAction(nullptr);
    EXPECT_EQ(floor, home.GetStarters());
}

TEST_F(Substitutions, TheCoachsFiveStayAfterATimeoutAndUnderManualControl) {
    game.CoachTeamId = home.id;
    game.secondsSinceLastManualTimeout = 500;
    game.AskForTimeout();
    game.OnTimeoutDone();
    EXPECT_EQ(game.GetRemainingTimeouts(), 6);
    // The visitors' man is just as tired and serves as the control: he is replaced while the
    // coach's man stays.
    floor[0]->GameEnergy = game.VisitorPlayersOnFloor[0]->GameEnergy = 0;

    game.ReplaceTiredPlayers(true);
    EXPECT_EQ(floor[0], roster[0]);
    EXPECT_NE(game.VisitorPlayersOnFloor[0], game.VisitorTeam->ListPlayers[0]);

    // By 180 seconds the timeout no longer protects the five, as the last step shows; here manual
    // control alone holds them.
    game.secondsSinceLastManualTimeout = 180;
    game.HasManualSubsEnabled = true;
    game.ReplaceTiredPlayers(false);
    EXPECT_EQ(floor[0], roster[0]);

    game.HasManualSubsEnabled = false;
    game.ReplaceTiredPlayers(true);
    EXPECT_NE(floor[0], roster[0]);
}

TEST_F(Substitutions, ASwapTakesTheSlotAndLetsTheOtherRest) {
    // The first player must be on the floor and the second off it. Here both are on, and in the
    // next line both are off.
    EXPECT_THROW(game.SwapPlayers(home, *roster[0], *roster[1]), std::invalid_argument);
    EXPECT_THROW(game.SwapPlayers(home, *roster[6], *roster[7]), std::invalid_argument);

    roster[3]->GameEnergy = 0;
    // A copy is passed on purpose: the slot must receive the roster's own object, or later figures
    // would go to a stray one.
    const BasketballPlayer copy = *roster[9];
    game.SwapPlayers(home, *roster[3], copy);
    EXPECT_EQ(floor[3], roster[9]);
    game.playNextAction(nullptr);
    EXPECT_GT(roster[3]->GameEnergy, 0);
}

}  // namespace
}  // namespace torvek
