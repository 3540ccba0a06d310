/*
 * Checks how a team chooses its plays and how it learns from the results of earlier ones. A call
 * is drawn from learned plays, the team's preference and pure chance, so the shares are tested
 * over many calls. The learner keeps one node for each play and rates it by its success in
 * situations of similar leverage. Offense and defense share one list of results, in which
 * defensive ids have 100 added.
 */
#include <gmock/gmock.h>

#include "platform/serial/Serial.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using Play = FootballGameStrategy;
using test::football::UseFootball;

TEST(FootballPlayCalls, FourthDownGoesByTheDistanceToTheGoal) {
    const FootballPlayList& plays = UseFootball().getGameStrategies().listOffenseStrategies;
    const FootballTeam team;
    // The arguments are the down counted from 0, the yards to gain and the distance to the goal.
    // The limit for a field goal lies between 34 and 35 yards.
    EXPECT_EQ(team.GetOffensiveStrategy(3, 1, 35, plays, false)->type, Play::TYPE_PUNT);
    EXPECT_EQ(team.GetOffensiveStrategy(3, 1, 34, plays, false)->type, Play::TYPE_FG);
    EXPECT_EQ(team.GetOffensiveStrategy(3, 5, 6, plays, false)->type, Play::TYPE_FG);
    EXPECT_EQ(team.GetOffensiveStrategy(3, 6, 10, plays, true)->type, Play::TYPE_PUNT);
    // From 5 yards the team goes for it, while one yard further out it still kicked. The choice is
    // random, hence the 100 calls.
    for (int call = 0; call < 100; ++call) EXPECT_FALSE(team.GetOffensiveStrategy(3, 5, 5, plays, false)->IsKick());
}

TEST(FootballPlayCalls, MixWhatWasLearnedWithPreferenceAndChance) {
    constexpr int LONG_BOMB = 11;
    constexpr int PREVENT = 7;
    const FootballGameStrategies& book = UseFootball().getGameStrategies();
    FootballTeam team;
    team.UpdateTeamStrategy({{LONG_BOMB, true, 50, 0, 10}, {100 + PREVENT, true, 50, 0, 10}});

    int bombs = 0;
    int runs = 0;
    int prevents = 0;
    for (int call = 0; call < 10'000; ++call) {
        const Play& play = *team.GetOffensiveStrategy(0, 10, 50, book.listOffenseStrategies, false);
        bombs += play.id == LONG_BOMB;
        runs += play.IsRun();
        prevents += team.GetDefensiveStrategy(0, 10, 50, book.listDefenseStrategies)->id == PREVENT;
    }
    // Offense uses a learned play in 31% of the calls. Of the other 69%, 41% are drawn evenly from
    // 11 plays, so the bomb gets 3100 + 257 = 3357.
    EXPECT_NEAR(bombs, 3100 + 6900 * 0.41 / 11, 200);
    // Without a learned play, 59% follow the preference for runs, and 4 of the 11 plays in the
    // even draw are runs too: about 5100 in all.
    EXPECT_NEAR(runs, 6900 * (0.59 + 0.41 * 4 / 11), 200);
    // Defense relies on learning more, in 51% of the calls, and draws from 7 plays: 5100 + 217 =
    // 5317.
    EXPECT_NEAR(prevents, 5100 + 4900 * 0.31 / 7, 200);
}

TEST(FootballPlayCalls, ALearnedPlayThatLeftThePlaybookIsPassedOver) {
    const FootballGameStrategies& book = UseFootball().getGameStrategies();
    FootballTeam team;
    // Neither play 99 nor defense 99 is in the book. Over 100 calls the learned choice is all but
    // certain to come up, and it must then fall back to a play that exists.
    team.UpdateTeamStrategy({{99, true, 50, 0, 10}, {199, true, 50, 0, 10}});
    for (int call = 0; call < 100; ++call) {
        ASSERT_TRUE(team.GetOffensiveStrategy(0, 10, 50, book.listOffenseStrategies, false));
        ASSERT_TRUE(team.GetDefensiveStrategy(0, 10, 50, book.listDefenseStrategies));
    }
}

TEST(FootballPlayCalls, AnUnusablePlaybookIsRefused) {
    using Book = FootballGameStrategies;
    const std::vector<void (*)(Book&)> faults = {
        [](Book& book) { std::erase_if(book.listOffenseStrategies, [](Play& play) { return play.IsKick(); }); },
        [](Book& book) { std::erase_if(book.listOffenseStrategies, [](Play& play) { return play.IsRun(); }); },
        [](Book& book) { std::erase_if(book.listDefenseStrategies, [](Play& play) { return play.counter == 2; }); },
        [](Book& book) { book.listOffenseStrategies[0].id = 100; },
        [](Book& book) { book.listDefenseStrategies[0].id = book.listDefenseStrategies[1].id; },
    };
    for (const auto spoil : faults) {
        // A new copy for each fault, so that every refusal has exactly one cause.
        Book book = UseFootball().getGameStrategies();
        spoil(book);
        EXPECT_THROW(book.RequireUsable(), std::runtime_error);
    }
}

TEST(FootballStrategyLearner, RatesAPlayByTheLeverageOfTheSituation) {
    const FootballStrategyContext low(20, 0, 10);
    const FootballStrategyContext high(12, 2, 2);
    EXPECT_EQ(FootballStrategyNode::getLeverageType({12, 1, 10}), FootballStrategyNode::HIGH_LEVERAGE);
    EXPECT_EQ(FootballStrategyNode::getLeverageType({15, 2, 3}), FootballStrategyNode::MEDIUM_LEVERAGE);
    EXPECT_EQ(FootballStrategyNode::getLeverageType({15, 1, 11}), FootballStrategyNode::LOW_LEVERAGE);

    FootballStrategyLearner learner;
    // Without any results there is no best play, which is reported as -1.
    EXPECT_EQ(learner.GetBestStrategy(low, true), -1);
    for (const bool isSuccess : {true, true, true, false}) learner.OnGameFinished({{7, isSuccess, 20, 0, 10}});
    learner.OnGameFinished({{2, true, 12, 2, 2}, {2, false, 20, 0, 10}});
    // Play 7 succeeded in 3 of 4 tries, 0.75, but only at low leverage. For a high one, where it
    // has no results, half of that counts: 0.375.
    EXPECT_EQ(learner.GetListOffenseNodes().at(0).GetNodeRating(high), 0.375);
    EXPECT_EQ(learner.GetBestStrategy(low, true), 7);
    // One success in just such a situation makes play 2 better here, although play 7 has the
    // better record overall.
    EXPECT_EQ(learner.GetBestStrategy(high, true), 2);
    EXPECT_THAT(learner.GetDebugKnowledge(), testing::StartsWith("Offense\nNode for 7: High leverage: 0.375\n"));
}

TEST(FootballStrategyLearner, TheOldestOfEqualsWinsAlsoAfterASaveAndCountingStops) {
    const auto learner = std::make_shared<FootballStrategyLearner>();
    learner->OnGameFinished({{109, true, 50, 0, 10}});
    // Both plays have succeeded every time, so they tie, and the far larger number of tries must
    // not put play 4 ahead.
    learner->OnGameFinished(FootballPlayResults(10'001, {104, true, 50, 0, 10}));

    const auto loaded = serial::FromBinary<std::shared_ptr<FootballStrategyLearner>>(serial::ToBinary(learner));
    EXPECT_EQ(loaded->GetBestStrategy({50, 0, 10}, false), 9);
    // The second node is play 4, whose count stops at 10,000 although one more result came in.
    EXPECT_EQ(loaded->GetListDefenseNodes().at(1).count, 10'000);
}

}  // namespace
}  // namespace torvek
