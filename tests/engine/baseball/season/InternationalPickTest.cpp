/*
 * Plays out the preseason day on which teams sign international prospects, once with a prospect
 * chosen by the coach and once with a null pick. RosterSizes takes a snapshot by team id before
 * the call, and each team is compared with its own earlier size. The first test runs for a men's
 * and a women's league, each built anew, and also checks the contract, names and gender of the
 * signed players.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/franchise/scouting/ScoutingMetadata.h"
#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

using test::BaseballLeague;

// The sizes are copied out as numbers, so they keep the old state while the rosters grow.
std::map<std::string, std::size_t> RosterSizes(const BaseballSeason& season) {
    std::map<std::string, std::size_t> sizes;
    for (const auto& team : season.ListTeams) sizes[team->id] = team->Roster().size();
    return sizes;
}

TEST(InternationalPick, EveryTeamSignsOneProspectOfTheLeaguesGender) {
    for (const bool isWomenLeague : {false, true}) {
        SCOPED_TRACE(isWomenLeague ? "women" : "men");
        BaseballLeague league({.isWomenLeague = isWomenLeague});
        BaseballSeason& season = *league.season;
        season.isPreseason = true;
        ASSERT_TRUE(season.IsInternationalPickDay());

        ScoutingMetadata scouting;
        scouting.ListContinents = {{.Id = 0, .ListNames = {"Okafor"}}, {.Id = 1}};  // one has no names to lend
        const auto prospect = BaseballPitcher::generatePitcher("Picked", 0, true, 0);
        // The prospect starts with the wrong gender for the league, so the later check passes only
        // if the signing changes it.
        prospect->Gender = isWomenLeague ? SportsPlayer::GENDER_MALE : SportsPlayer::GENDER_FEMALE;
        const auto before = RosterSizes(season);
        season.OnInternationalPickDone(*league.coachTeam, prospect, scouting);

        const int gender = isWomenLeague ? SportsPlayer::GENDER_FEMALE : SportsPlayer::GENDER_MALE;
        EXPECT_EQ(league.coachTeam->getPitcherById(prospect->id), prospect);
        EXPECT_EQ(prospect->Gender, gender);
        ASSERT_NE(prospect->currentContract, nullptr);
        EXPECT_EQ(prospect->currentContract->duration, 1);
        EXPECT_EQ(prospect->currentContract->money, 0);
        for (const auto& team : season.ListTeams) {
            EXPECT_EQ(team->Roster().size(), before.at(team->id) + 1) << team->city;
            for (const auto& player : team->Roster()) {
                // The contract pointer is tested first because a player may have none.
                EXPECT_FALSE(player->currentContract && player->currentContract->isInternational) << player->name;
                EXPECT_FALSE(player->name.empty());
                EXPECT_EQ(player->Gender, gender) << player->name;
            }
        }
        EXPECT_FALSE(season.IsInternationalPickDay());
    }
}

TEST(InternationalPick, ACoachWhoPassesStillLetsTheOthersPick) {
    BaseballLeague league;
    league.season->isPreseason = true;
    const auto before = RosterSizes(*league.season);
    league.season->OnInternationalPickDone(*league.coachTeam, nullptr, ScoutingMetadata());
    for (const auto& team : league.season->ListTeams) {
        // Only the coach's own team stays at its old size when the pick is null.
        const std::size_t added = team->id == league.coachTeam->id ? 0 : 1;
        EXPECT_EQ(team->Roster().size(), before.at(team->id) + added) << team->city;
    }
    // Passing uses up the pick just as choosing does.
    EXPECT_TRUE(league.season->hasPickedInternationalProspect);
}

}  // namespace
}  // namespace torvek
