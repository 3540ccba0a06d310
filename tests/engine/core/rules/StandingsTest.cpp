/*
 * Sorts five teams from two conferences into standings, ranks within a conference and a draft
 * order, with records chosen so that "b" and "d" tie at three wins in four.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/rules/CommonDraftEngine.h"
#include "engine/core/rules/StandingsCalculator.h"
#include "tests/support/PlainSport.h"

namespace torvek::test {
namespace {

struct Standings : testing::Test {
    Standings() {
        season.AddTeam("a", 1, 0, 0);
        season.AddTeam("b", 0, 30, 10);
        season.AddTeam("c", 1, 1, 9);
        season.AddTeam("d", 0, 3, 1);
        season.AddTeam("e", 0, 4, 0);
    }

    template <class Teams>
    static std::string Ids(const Teams& teams) {
        std::string ids;
        for (const auto& team : teams) ids += team->id;
        return ids;
    }

    PlainSeason season;
};

TEST_F(Standings, GoByConferenceThenRecordWithNoTieBreak) {
    // The conference of the first team listed comes first, here that of "a" and "c". Tied teams
    // keep their order in the list, so "b" precedes "d" here and follows it once the list is
    // reversed.
    EXPECT_EQ(Ids(StandingsCalculator<>(season.teams, season.records).listTeams), "caebd");
    std::ranges::reverse(season.teams);
    EXPECT_EQ(Ids(StandingsCalculator<PlainTeam>(AllAs<PlainTeam>(season.teams), season.records).listTeams), "edbca");
}

TEST_F(Standings, RankATeamWithinItsConference) {
    // Ranks come back in the order of the ids asked for; "d" is third, behind "e" and its equal
    // "b".
    EXPECT_THAT(StandingsCalculator<>::GetRankingOfTeams(season.teams, season.records, {"d", "e", "a"}, 15),
                testing::ElementsAre(3, 1, 2));
    EXPECT_THROW(StandingsCalculator<>::GetRankingOfTeams(season.teams, season.records, {"z"}, 15), std::out_of_range);
}

TEST_F(Standings, GiveTheDraftOrderUntilThatIsSet) {
    // Worst record first, regardless of conference. Once the teams have a draft order, that alone
    // decides.
    EXPECT_EQ(Ids(CommonDraftEngine::GetSortedTeamsForDraft(season, AllAs<PlainTeam>(season.teams))), "acbde");
    for (int i = 0; i < 5; ++i) season.teams[i]->draftOrder = 4 - i;
    EXPECT_EQ(Ids(CommonDraftEngine::GetSortedTeamsForDraft(season, season.teams)), "edcba");
}

}  // namespace
}  // namespace torvek::test
