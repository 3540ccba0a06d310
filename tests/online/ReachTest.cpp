/*
 * Checks the bounds that an opponent's team must keep to be accepted, from both sides. The best
 * teams and players that the game can make have to pass, and a team with a single figure past its
 * bound has to be refused. Teams are turned into JSON and read back through RemoteTeam, the way an
 * opponent's team arrives, while single players are asked directly for a figure beyond reach.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "engine/basketball/roster/BasketballTeam.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/JsonConverter.h"
#include "online/remote/RemoteTeam.h"
#include "platform/Resources.h"
#include "tests/support/basketball/Reach.h"

namespace torvek {
namespace {

using Reach = BasketballPlayer::Reach;

class Reachable : public testing::Test {
protected:
    // The sport is chosen before a test touches the players, whose data depends on it.
    Reachable() { Resources::SetSport("basketball"); }

    static void ExpectPlayable(const BasketballTeam& team) {
        EXPECT_NO_THROW(RemoteTeam::Read(JsonConverter::ToJson(team), "our-team"));
    }
};

// The bounds hold every player that ships and every player that the generator draws, each at the top of what the
// game can give him; if a new legend goes beyond them, this fails before a real team is refused.
TEST_F(Reachable, TheBestTeamsThatTheGameMakesArePlayable) {
    const BasketballTeam legends = test::LegendsAtTheCap();
    // A full roster is required before going on, so that the loop below cannot pass on an empty or
    // short list.
    ASSERT_EQ(std::ssize(legends.ListPlayers), BasketballTeam::MAX_PLAYERS_COUNT);
    for (const auto& legend : legends.ListPlayers) {
        EXPECT_EQ(legend->GetPlayerRating(), 99) << legend->name;
        // A null pointer means that no figure is beyond its bound.
        EXPECT_EQ(legend->FigureBeyondReach(), nullptr) << legend->name;
    }
    ExpectPlayable(legends);

    for (const auto& [city, players] : BasketballDataContainer::Instance().getExistingPlayers()) {
        for (const auto& player : players) EXPECT_EQ(test::AtTheCap(player)->FigureBeyondReach(), nullptr) << city;
    }

    // All-stars drawn at the top of the generator's range, a position at a time.
    for (int draw = 0; draw < 200; ++draw) {
        // The remainder walks through the positions, so with five of them 200 draws give each 40
        // stars. The draws vary, so a failure prints the star that caused it.
        const auto star =
            BasketballPlayer::GeneratePlayer("Star", draw % BasketballPlayer::POSITION_COUNT,
                                             SportsPlayer::PLAYER_LEVEL_ALL_STAR, BasketballPlayer::COEFF_BY_LEVEL);
        EXPECT_EQ(test::AtTheCap(star)->FigureBeyondReach(), nullptr) << star->ToString();
    }
}

TEST_F(Reachable, ATeamBeyondWhatTheGameMakesIsRefused) {
    BasketballTeam everything = test::LegendsAtTheCap();
    test::SetEveryFigure(everything, 1'000'000);
    // The exact error type matters: a failure to parse the JSON would be another one, and would
    // not show that the bounds were checked.
    EXPECT_THROW(RemoteTeam::Read(JsonConverter::ToJson(everything), "our-team"), RemoteTeam::InvalidError);

    // One figure a step beyond the best legend's, the rest of the team as good as the game makes it.
    const std::pair<const char*, std::function<void(BasketballPlayer&)>> beyond[] = {
        {"level", [](BasketballPlayer& p) { p.playerLevel = Reach::LEVEL + 1; }},
        {"potential", [](BasketballPlayer& p) { p.potential = Reach::POTENTIAL + 1; }},
        {"negative potential", [](BasketballPlayer& p) { p.potential = -1; }},
        {"potential bonus", [](BasketballPlayer& p) { p.PotentialBonus = Reach::POTENTIAL + 1; }},
        {"defense", [](BasketballPlayer& p) { p.DefenseRating = Reach::DEFENSE_RATING + 1; }},
        {"shooting training", [](BasketballPlayer& p) { p.TrainingBonus = Reach::TRAINING_BONUS + 1; }},
        {"rebounds training", [](BasketballPlayer& p) { p.TrainingReboundsLevel = Reach::TRAINING_LEVEL + 1; }},
        {"two-point chance", [](BasketballPlayer& p) { p.BaseFieldGoalPercentage = Reach::CHANCE + 0.01; }},
        {"three-point chance", [](BasketballPlayer& p) { p.Base3FieldGoalPercentage = Reach::CHANCE + 0.01; }},
        {"free-throw chance", [](BasketballPlayer& p) { p.BaseFreeThrowsPercentage = Reach::CHANCE + 0.01; }},
        {"points", [](BasketballPlayer& p) { p.BasePointsPerGame = Reach::POINTS_PER_GAME + 0.1; }},
        {"offensive rebounds",
         [](BasketballPlayer& p) { p.BaseOffenseReboundsPerGame = Reach::REBOUNDS_PER_GAME + 0.1; }},
        {"defensive rebounds",
         [](BasketballPlayer& p) { p.BaseDefenseReboundsPerGame = Reach::REBOUNDS_PER_GAME + 0.1; }},
        {"assists", [](BasketballPlayer& p) { p.BaseAssistsPerGame = Reach::ASSISTS_PER_GAME + 0.1; }},
        {"steals", [](BasketballPlayer& p) { p.BaseStealsPerGame = Reach::STEALS_PER_GAME + 0.1; }},
        {"blocks", [](BasketballPlayer& p) { p.BaseBlocksPerGame = Reach::BLOCKS_PER_GAME + 0.1; }},
        {"turnovers", [](BasketballPlayer& p) { p.BaseTurnoversPerGame = Reach::TURNOVERS_PER_GAME + 0.1; }},
        {"never losing the ball", [](BasketballPlayer& p) { p.BaseTurnoversPerGame = -0.1; }},
    };
    // Whole figures go one past the bound and fractions 0.01 or 0.1 past it. The potential of -1
    // and the turnovers of -0.1 test the lower end, where a check of the maximum alone would let
    // them through.
    for (const auto& [what, push] : beyond) {
        // Every case starts from a new team, or the figure pushed by the case before would cause
        // the refusal and hide a bound that is not checked.
        BasketballTeam team = test::LegendsAtTheCap();
        // The eighth player is neither the first nor the last, so the check has to go through the
        // list to find him. The unchanged team is accepted in the test above, so a refusal here
        // comes from this one figure.
        push(*team.ListPlayers[7]);
        EXPECT_THROW(RemoteTeam::Read(JsonConverter::ToJson(team), "our-team"), RemoteTeam::InvalidError) << what;
    }
}

}  // namespace
}  // namespace torvek
