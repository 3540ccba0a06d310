/*
 * Tests the career leaderboards and the rewards collected on them, with a fake server that holds
 * the entries, the item catalog and the inventory. A reward starts as an inventory item, is
 * consumed by a server call and only then becomes training points or a legend on the coach's team.
 * The tests refuse that call, delay it, or let its reply land at an awkward moment, and check that
 * nothing is granted twice or without being consumed. Reload brings the career back from what was
 * saved, so a figure read after it shows that the grant was kept.
 */
#include <climits>

#include "engine/career/SportWiring.h"
#include "engine/core/model/SportsTeam.h"
#include "tests/support/HeldCareer.h"
#include "tests/ui/online/support/OnlineTest.h"
#include "ui/kit/navigation/AbstractScreen.h"

namespace torvek::test {
namespace {

using Answer = FakeOnline::Answer;

class CareerLeaderboards : public OnlineTest {
protected:
    CareerLeaderboards() {
        // Seven entries, at positions 0 to 6, with values falling from 900 to 600 in steps of 50.
        for (int position = 0; position < 7; ++position) {
            hosted::LeaderboardEntry entry;
            entry.position = position;
            entry.statValue = 900 - position * 50;
            entry.displayName = "COACH" + std::to_string(position);
            // The last entry lacks the final part of its avatar text. The screen is expected to
            // call its team unknown, where the full form gives "The Lakeport Owls".
            entry.avatarUrl = position == 6 ? "Lakeport:/:Owls:/:#223344" : "Lakeport:/:Owls:/:#223344:/:foxes";
            server.careerLeaderboard.push_back(entry);
        }
        // The two player items differ in their data: one names a player who cannot be found and
        // grants nothing, the other names nobody in particular and brings a legend.
        server.catalog = {{"training-300", "training", "300 training points", R"({"points":300})"},
                          {"legend-gone", "player", "A lost legend", R"({"PlayerId":"nobody"})"},
                          {"legend-any", "player", "A legend", ""}};
    }

    // A fatal assertion in a helper ends the helper alone: the failure is recorded, and the
    // calling test carries on.
    void OpenLeaderboards() {
        game.Tap("ClubhouseTab");
        game.Tap("CareerLeaderboards");
        ASSERT_EQ(game.Screen(), "Clubhouse/LeaderboardsScreen");
    }

    // For the first visit of a test only. The consent is remembered, even across a Reload, and the
    // accept button is gone on later visits, which go through OpenLeaderboards.
    void Agree() {
        OpenLeaderboards();
        game.Tap("AcceptLeaderboards");
    }

    // Looks the team up on every call, so that a figure read after a Reload comes from the career
    // then in use.
    static int TrainingPoints() { return SportWiring::Current().GetCoachTeam().TrainingPoints; }

    void GiveItem(const std::string& instance, const std::string& itemId, const std::string& itemClass) {
        server.inventory.push_back({instance, itemId, itemClass});
    }
};

TEST_F(CareerLeaderboards, AsksOnceAndThenShowsTheEntriesAroundTheUser) {
    OpenLeaderboards();
    // Nothing is asked of the server before the user has agreed.
    EXPECT_EQ(server.CountOf("LoadLeaderboard"), 0);
    game.Tap("AcceptLeaderboards");
    EXPECT_TRUE(AbstractScreen::GetGameSettings().HasEnabledLeaderboards);
    EXPECT_EQ(server.CountOf("LoadLeaderboard"), 1);

    EXPECT_THAT(game.TextOf("Entry3"), testing::HasSubstr("The Lakeport Owls"));
    // Positions count from zero on the server and from one on the screen, so entry 3 reads as
    // place 4.
    EXPECT_THAT(game.TextOf("Entry3"), testing::HasSubstr("4"));
    EXPECT_THAT(game.TextOf("Entry0"), testing::Not(testing::HasSubstr("1 ")));
    EXPECT_THAT(game.TextOf("Entry6"), testing::HasSubstr("Unknown team"));

    // Entry 4 is the fifth place, the last one that the message promises a reward.
    game.Tap("Entry4");
    EXPECT_TRUE(game.Shows("The first five places win a reward."));

    game.Back();
    OpenLeaderboards();
    EXPECT_FALSE(game.CanTap("AcceptLeaderboards"));
}

TEST_F(CareerLeaderboards, ATabThatWasShownIsNotAskedAgainAndAFailedOneIs) {
    Agree();
    game.Tap("Tab3");
    // The first call came with the consent, for the tab shown at the start. Tab3 adds the second,
    // and going back to Tab0 adds none.
    EXPECT_EQ(server.CountOf("LoadLeaderboard"), 2);
    game.Tap("Tab0");
    EXPECT_EQ(server.CountOf("LoadLeaderboard"), 2);

    server.Set("LoadLeaderboard", Answer::Failure);
    game.Tap("Tab5");
    EXPECT_TRUE(game.Shows("The leaderboard could not be loaded."));
    server.Set("LoadLeaderboard", Answer::Normally);
    // Leaving the failed tab and returning makes it ask again: two calls before, one that failed
    // and one that succeeded give four, with Tab0 still served from what was loaded.
    game.Tap("Tab0");
    game.Tap("Tab5");
    EXPECT_EQ(server.CountOf("LoadLeaderboard"), 4);
    EXPECT_FALSE(game.Shows("The leaderboard could not be loaded."));
    TakeLoggedErrors();
}

TEST_F(CareerLeaderboards, ATrainingRewardIsGrantedOnceAndTheNextItemWaitsForTheNextVisit) {
    // Both items are of the same kind and differ in their instance id alone, so the check on "i-2"
    // below shows that one instance was consumed, not the kind.
    GiveItem("i-1", "training-300", "training");
    GiveItem("i-2", "training-300", "training");
    Reload();
    const int before = TrainingPoints();
    Agree();
    game.Tap("CollectReward");
    EXPECT_TRUE(game.Shows("You earned 300 training points!"));
    EXPECT_EQ(TrainingPoints(), before + 300);
    ASSERT_EQ(server.inventory.size(), 1u);
    EXPECT_EQ(server.inventory[0].itemInstanceId, "i-2");

    Reload();
    EXPECT_EQ(TrainingPoints(), before + 300);  // saved with the season
    OpenLeaderboards();
    game.Tap("CollectReward");
    EXPECT_EQ(TrainingPoints(), before + 600);
    EXPECT_TRUE(server.inventory.empty());
}

TEST_F(CareerLeaderboards, ARefusedItemStaysAndALostLegendIsConsumedForNothing) {
    GiveItem("i-1", "training-300", "training");
    Reload();
    const int before = TrainingPoints();
    // With the server refusing to consume the item, no points may be paid, or the item left in the
    // inventory could pay again.
    server.Set("ConsumeItem", Answer::Refusal);
    Agree();
    game.Tap("CollectReward");
    EXPECT_TRUE(game.Shows("The reward could not be collected"));
    EXPECT_EQ(TrainingPoints(), before);
    EXPECT_EQ(server.inventory.size(), 1u);
    TakeLoggedErrors();

    server.inventory = {{"i-9", "legend-gone", "player"}};
    server.Set("ConsumeItem", Answer::Normally);
    const auto rosterSize = SportWiring::Current().GetCoachTeam().Roster().size();
    // Closing and reopening the screen is enough for it to see the new inventory; no Reload is
    // needed.
    game.Back();
    OpenLeaderboards();
    game.Tap("CollectReward");
    EXPECT_TRUE(server.inventory.empty());
    // The item is used up on the server although its player does not exist: the roster keeps its
    // size and no arrival screen opens.
    EXPECT_EQ(SportWiring::Current().GetCoachTeam().Roster().size(), rosterSize);
    EXPECT_EQ(game.Screen(), "Clubhouse/LeaderboardsScreen");
}

TEST_F(CareerLeaderboards, AConsumedRewardIsGrantedEvenWhenTheScreenHasClosedMeanwhile) {
    GiveItem("i-1", "training-300", "training");
    Reload();
    const int before = TrainingPoints();
    // Holds the reply back until AnswerWaitingCalls, which leaves time to close the screen between
    // the request and its answer.
    server.Set("ConsumeItem", Answer::Later);
    Agree();
    game.Tap("CollectReward");
    game.Back();
    EXPECT_EQ(game.Screen(), "ClubhouseScreen");
    server.AnswerWaitingCalls();
    game.Settle();
    EXPECT_EQ(TrainingPoints(), before + 300);
    // The second reading, after a Reload, shows that the late grant was also saved, with no
    // leaderboard screen left to do it.
    Reload();
    EXPECT_EQ(TrainingPoints(), before + 300);
}

// The reply may land while the day's worker holds the career: what the server has consumed is granted once it is
// back, once.
TEST_F(CareerLeaderboards, AConsumedRewardWhoseReplyLandsWhileAWorkerHoldsTheCareerIsGrantedOnceItIsBack) {
    // Each case states what its item adds, in points and in players; the kind that it does not pay
    // is zero.
    struct Case {
        const char* itemId;
        const char* itemClass;
        int trainingPoints;
        std::size_t legends;
    };
    Agree();
    for (const Case& reward : {Case{"training-300", "training", 300, 0}, Case{"legend-any", "player", 0, 1}}) {
        SCOPED_TRACE(reward.itemId);
        GiveItem("i-1", reward.itemId, reward.itemClass);
        Reload();
        // Both figures are taken anew in each round, because the second case starts from a team
        // that already has the first one's 300 points.
        const int points = TrainingPoints();
        const auto rosterSize = SportWiring::Current().GetCoachTeam().Roster().size();
        server.Set("ConsumeItem", Answer::Later);
        OpenLeaderboards();
        game.Tap("CollectReward");
        game.Back();

        // The career is held from here until Release, and this must come before the replies are
        // let through, so that they land while it is away.
        HeldCareer day;
        server.AnswerWaitingCalls();
        game.Settle();
        EXPECT_TRUE(server.inventory.empty()) << "consumed on the server";
        EXPECT_EQ(TrainingPoints(), points);
        EXPECT_EQ(SportWiring::Current().GetCoachTeam().Roster().size(), rosterSize);

        day.Release();
        game.Settle();
        // Reading the career back shows a grant that was saved. Had the 300 points been granted
        // twice, the sum would be 600 too high or short of the single grant expected here.
        Reload();
        EXPECT_EQ(TrainingPoints(), points + reward.trainingPoints);
        EXPECT_EQ(SportWiring::Current().GetCoachTeam().Roster().size(), rosterSize + reward.legends);
        EXPECT_EQ(server.CountOf("ConsumeItem"), 1);
        // The list of calls is emptied so that the count of one holds for the next case as well.
        server.calls.clear();
    }
}

TEST_F(CareerLeaderboards, APlayerRewardBringsALegendToTheTeamAndAnotherToTheLeague) {
    GiveItem("i-1", "legend-any", "player");
    Reload();
    const auto rosterSize = SportWiring::Current().GetCoachTeam().Roster().size();
    Agree();
    game.Tap("CollectReward");
    // A legend that was granted leads on to the arrival screen, where the lost one above left the
    // player on the leaderboards.
    EXPECT_EQ(game.Screen(), "PlayerArrivalScreen");
    EXPECT_EQ(SportWiring::Current().GetCoachTeam().Roster().size(), rosterSize + 1);
    EXPECT_TRUE(server.inventory.empty());
}

// What an operator's catalog says is outside input: a pack that pays no point, or more than any reward could, is
// refused with a word and left in the inventory, and the team keeps what it has.
TEST_F(CareerLeaderboards, AnItemThatPaysWhatNoRewardPaysIsRefusedAndGrantsNothing) {
    // 2147483647 is the largest value of a 32-bit int: added to a team that has even one point, it
    // would overflow.
    server.catalog.push_back({"training-max", "training", "A fortune", R"({"points":2147483647})"});
    server.catalog.push_back({"training-debt", "training", "A debt", R"({"points":-1000000})"});
    server.catalog.push_back({"training-empty", "training", "Nothing at all", ""});
    server.catalog.push_back({"training-ceiling", "training", "Too much", R"({"points":50001})"});
    Agree();
    for (const char* itemId : {"training-max", "training-debt", "training-empty", "training-ceiling"}) {
        SCOPED_TRACE(itemId);
        // The inventory is replaced, not added to, so the item refused in the round before does
        // not stay in the way.
        server.inventory = {{"i-1", itemId, "training"}};
        Reload();
        const int before = TrainingPoints();
        OpenLeaderboards();
        game.Tap("CollectReward");
        EXPECT_TRUE(game.Shows("This reward does not hold a sound number of points"));
        EXPECT_FALSE(game.Shows("training points!"));
        EXPECT_EQ(TrainingPoints(), before);
        EXPECT_EQ(server.inventory.size(), 1u);
    }
    // Counted over all four rounds: the amount is judged before the server is asked, which is why
    // the item survives the refusal.
    EXPECT_EQ(server.CountOf("ConsumeItem"), 0);
}

// A team close to the limit of its points takes an honest reward and stays at the limit, instead of losing them all.
TEST_F(CareerLeaderboards, AnHonestRewardOnAFullCounterKeepsItFull) {
    GiveItem("i-1", "training-300", "training");
    Reload();
    // A reward of 300 would pass the limit by 200, and overflow of a signed int is undefined in
    // C++. The sum has to stop at INT_MAX.
    SportWiring::Current().GetCoachTeam().TrainingPoints = INT_MAX - 100;
    Agree();
    game.Tap("CollectReward");
    EXPECT_EQ(TrainingPoints(), INT_MAX);
    Reload();
    EXPECT_EQ(TrainingPoints(), INT_MAX);
}

TEST_F(CareerLeaderboards, NoRewardIsTakenWhileALeagueGameIsUnderWay) {
    GiveItem("i-1", "training-300", "training");
    Reload();
    // Starts a league game and leaves it unfinished. The Reload that follows brings the career
    // back with the game still under way.
    game.Run("tap HomeTab \n tap PlayButton \n wait 1000");
    Reload();
    Agree();
    game.Tap("CollectReward");
    EXPECT_TRUE(game.Shows("Finish the game in progress"));
    EXPECT_EQ(server.inventory.size(), 1u);
    // The refusal comes before any call, so the reward can still be collected once the game is
    // over.
    EXPECT_EQ(server.CountOf("ConsumeItem"), 0);
}

}  // namespace
}  // namespace torvek::test
