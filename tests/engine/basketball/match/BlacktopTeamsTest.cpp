/*
 * Builds street teams from their definitions and plays them against the coach's team. CanPlay
 * tells whether a definition yields a full side, CreateBlacktopTeam builds the side, and the
 * finished game is checked for its figures. Season and store are compared before and after,
 * because playing must not change the real players.
 */
#include <gtest/gtest.h>

#include "engine/basketball/match/BlacktopTeams.h"
#include "platform/serial/Serial.h"
#include "tests/support/basketball/Games.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using TeamType = BlacktopTeam::TeamType;

// Binds the league's season and coach's team to both calls, so a test names just the definition.
class StreetTeams : public testing::Test, protected test::League {
protected:
    std::shared_ptr<BasketballTeam> Create(const BlacktopTeam& definition) const {
        return BlacktopTeams::CreateBlacktopTeam(*season, *coachTeam, definition);
    }
    bool CanPlay(const BlacktopTeam& definition) const {
        return BlacktopTeams::CanPlay(*season, *coachTeam, definition);
    }
};

TEST_F(StreetTeams, EveryShippedTeamPlaysAndLeavesTheRealPlayersAlone) {
    const auto realPlayers = [this] { return serial::ToJson(season) + serial::ToJson(store.getExistingPlayers()); };
    const std::string before = realPlayers();

    const BlacktopTeams teams = BlacktopTeams::Load();
    for (const BlacktopTeam& definition : teams.ListTeams) {
        SCOPED_TRACE(definition.Name);
        // Comparing addresses shows that the lookup returns the entry in ListTeams itself and not
        // a copy.
        EXPECT_EQ(teams.GetTeamById(definition.Id), &definition);
        ASSERT_TRUE(CanPlay(definition));

        // The coach's team plays as a deep copy; otherwise the game would write its season figures
        // into the real one and fail the comparison at the end.
        BasketballGame game(serial::DeepCopy(coachTeam), Create(definition), true, false);
        game.PlayToEnd();
        EXPECT_EQ(test::Total(game.homeTeamStats, &BasketGameStats::PointsMade), game.HomeTeamScore);
        EXPECT_EQ(test::Total(game.visitorTeamStats, &BasketGameStats::PointsMade), game.VisitorTeamScore);

        ASSERT_EQ(game.VisitorTeam->ListPlayers.size(), 5u);
        int slot = 0;
        for (const auto& player : game.VisitorTeam->ListPlayers) {
            // A BENCH side shares its ids with the coach's players, so an id alone cannot tell the
            // two teams' figures apart.
            EXPECT_EQ(&game.GetGameStats(*player), &game.visitorTeamStats.at(player->id));
            EXPECT_EQ(coachTeam->getPlayerById(player->id) != nullptr, definition.Type == TeamType::BENCH);
            EXPECT_GT(player->BaseFieldGoalPercentage, 0);
            EXPECT_TRUE(definition.Type != TeamType::RANDOM_STARS || player->playerLevel == 3);
            // The `||` evaluates slot++ for LEGENDS alone, so the slots count up from 0 in step
            // with the players.
            EXPECT_TRUE(definition.Type != TeamType::LEGENDS || player->Position == slot++);
        }
    }
    EXPECT_TRUE(realPlayers() == before);
    EXPECT_FALSE(teams.GetTeamById(-1));
}

TEST_F(StreetTeams, ATeamShortOfPlayersIsNotOfferedAGame) {
    // Eight players less five starters leave three, too few for a side. Creating the team still
    // works and returns those three, so CanPlay has to be asked first.
    coachTeam->ListPlayers.resize(8);
    const BlacktopTeam bench{.Type = TeamType::BENCH};
    EXPECT_FALSE(CanPlay(bench));
    EXPECT_EQ(Create(bench)->ListPlayers.size(), 3u);

    EXPECT_FALSE(CanPlay({.Type = TeamType::LEGENDS, .ListLegendIds = {"nobody"}}));
    EXPECT_FALSE(Create({.Type = static_cast<TeamType>(9)}));
}

}  // namespace
}  // namespace torvek
