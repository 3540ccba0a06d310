/*
 * Reports football plays to the commentary engine and reads back the text it would show. The small
 * tests replace one list at a time with a single line through data, which refers into engine, so
 * the choice of line is certain. The last test plays whole games with the lines the engine loads
 * itself. Take() clears the engine after reading, so an expectation sees only what was reported
 * since the previous Take().
 */
#include <gmock/gmock.h>

#include "engine/narrative/feed/FootballFieldPersonaEngine.h"
#include "tests/support/TemplateRules.h"
#include "tests/support/football/Teams.h"

namespace torvek {
namespace {

using namespace test::football;

OnFieldData::Samples Only(std::string message) {
    return {{.message = std::move(message)}};
}

struct FootballCommentary : testing::Test {
    std::string Take() {
        std::string text = engine.GetMessageToDisplay();
        engine.Clear();
        return text;
    }

    FootballFieldPersonaEngine engine;
    // Bound to a member of engine, so it must stay declared after it.
    OnFieldData& data = engine.onFieldData;
    // The name contains a token on purpose: it must come out unchanged when YARDS is filled in.
    const std::shared_ptr<FootballPlayer> quarterback = GeneratedPlayer(0, 1, "Abel YARDS");
    const std::shared_ptr<FootballPlayer> back = GeneratedPlayer(1, 1, "Brin");
    const FootballGameStrategy call;
};

TEST_F(FootballCommentary, KeepsTheFiveNewestLines) {
    data.listPuntMessages = Only("YARDS");
    EXPECT_EQ(Take(), "");
    // Six punts and room for five: the line "1" is dropped, and a full stop and line break join
    // the rest.
    for (int yards = 1; yards <= 6; ++yards) engine.onPunt(yards);
    EXPECT_EQ(Take(), "2. \n3. \n4. \n5. \n6");
}

TEST_F(FootballCommentary, ChoosesAndFillsItsLines) {
    // YARDS is also the end of RUSHYARDS. Filling in the short token first would turn the longer
    // one into "RUSH12" instead of 4.
    data.listPassAndRushMessages = Only("QUARTERBACK to RECEIVER, YARDS and RUSHYARDS");
    engine.onPassAndRush(*quarterback, *back, 12, 4, call, call);
    EXPECT_EQ(Take(), "Abel YARDS to Brin, 12 and 4");

    data.listSackMessages = Only("SACKERS");
    engine.onSack(*quarterback, std::vector{back.get(), quarterback.get()});
    EXPECT_EQ(Take(), "Brin and Abel YARDS");

    data.listFieldGoalMessages = Only("From YARDS");
    data.listFieldGoalFailMessages = Only("PLAYER misses");
    // A miss adds the failure line after the usual one, on the same line of text.
    engine.onFieldGoal(*back, false, 30);
    EXPECT_EQ(Take(), "From 30 Brin misses");

    data.listRunningPlaysMessages = Only("handoff");
    data.listRunningQbPlaysMessages = Only("keeper");
    engine.onRunningPlay(*quarterback, *back, 3, call, call);
    // With one player as both passer and runner, the engine takes the quarterback's own list.
    engine.onRunningPlay(*quarterback, *quarterback, 3, call, call);
    EXPECT_EQ(Take(), "handoff. \nkeeper");
}

TEST_F(FootballCommentary, NowAndThenPraisesAPlayerAbove70) {
    data.listPassSuccessfulMessages = Only("Caught");
    data.listSuccessMessages = Only("PLAYER");
    // The two scores sit on either side of the limit, so only Brin may be praised.
    quarterback->lastGameScore = 70, back->lastGameScore = 71;
    std::set<std::string> heard;
    // Praise is left to chance; 300 passes give both outcomes ample room to turn up, and the set
    // keeps one copy of each.
    for (int pass = 0; pass < 300; ++pass) {
        engine.onPassSuccessful(*quarterback, *back, 5, call, call);
        heard.insert(Take());
    }
    EXPECT_THAT(heard, testing::ElementsAre("Caught", "Caught. \nBrin"));
}

TEST_F(FootballCommentary, TheShippedLinesComeOutClean) {
    const FootballGameStrategies& book = UseFootball().getGameStrategies();
    engine.Init();
    for (int number = 0; number < 60; ++number) {
        FootballGame game(GeneratedTeam(), GeneratedTeam());
        game.turnover(engine);
        while (!game.isFinished) {
            const auto& offense = *game.currentOffenseTeam().GetOffensiveStrategy(
                game.driveNumber, game.driveDistance, game.distanceToGoal, book.listOffenseStrategies, game.isOvertime);
            game.playNextAction(engine, offense, book.listDefenseStrategies.front());
            // One text is checked at a time, hence the minimum of 1. ASSERT ends the test at the
            // first bad line instead of repeating it through sixty games.
            ASSERT_TRUE(test::TemplateRules{.minimum = 1}.Check({Take()}));
        }
    }
}

}  // namespace
}  // namespace torvek
