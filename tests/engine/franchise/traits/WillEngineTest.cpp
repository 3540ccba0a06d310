/*
 * Gives traits to one player and takes them away, then checks the labels, the number of writes and
 * what a restart brings back. The tests wait for each change to finish before they look at its
 * result or restart the engine.
 */
#include <gtest/gtest.h>

#include "engine/franchise/traits/WillEngine.h"
#include "tests/support/franchise/PlainCareer.h"

namespace torvek {
namespace {

class TheTraits : public testing::Test, public test::PlainCareer {
protected:
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const WillTrait& trait : engine.GetTraitsForPlayer(player)) labels.push_back(trait.Label);
        return labels;
    }

    WillEngine& engine = WillEngine::GetInstance();
    // Base classes are built before members, so the career exists by now. This refers to the
    // player himself and not to his place in the roster, so a new teammate does not disturb it.
    SportsPlayer& player = *CoachTeam().Roster().front();
    const WillTraitMetadata loyal{.Id = "loyal", .Name = "Loyal to {0}", .Condition = OtherPlayerCondition::COACH};
    const WillTraitMetadata pal{.Id = "pal", .Name = "Pal of {0}", .Condition = OtherPlayerCondition::PLAYER};
};

// A label shows as plain text: the coach's name stays as typed, "&" and "<" too.
TEST_F(TheTraits, AreGivenOnceAndKeepTheNameOfTheDay) {
    // The typed "{0}" must survive, so a name put into a label is not filled in a second time.
    CoachTeam().coachName = "{0} <b>Brown</b> & Co";
    engine.AddTraitToPlayer(player, CoachTeam(), loyal).Wait();
    CoachTeam().coachName = "Green";
    engine.AddTraitToPlayer(player, CoachTeam(), loyal).Wait();
    engine.RemoveTraitFromPlayer(player, pal).Wait();
    // Three calls, among them a repeat and the removal of a trait he lacks, make two writes in
    // all.
    EXPECT_EQ(saver->writes[WillEngine::PREFS_WILL], 2);

    engine.RestartGame();
    EXPECT_EQ(Labels(), std::vector<std::string>{"Loyal to {0} <b>Brown</b> & Co"});
    engine.RemoveTraitFromPlayer(player, loyal).Wait();
    engine.RestartGame();
    EXPECT_FALSE(engine.HasPlayerTrait(player, "loyal"));
}

TEST_F(TheTraits, ABondNeedsSomebodyElse) {
    engine.AddTraitToPlayer(player, CoachTeam(), pal).Wait();
    EXPECT_TRUE(Labels().empty());

    // A single teammate leaves the choice no chance.
    const auto mate = std::make_shared<test::PlainPlayer>();
    mate->name = "Mate";
    CoachTeam().addNewPlayer(mate, false);
    engine.AddTraitToPlayer(player, CoachTeam(), pal).Wait();
    EXPECT_EQ(Labels(), std::vector<std::string>{"Pal of Mate"});
}

}  // namespace
}  // namespace torvek
