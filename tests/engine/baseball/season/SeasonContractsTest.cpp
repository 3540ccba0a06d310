/*
 * Exercises the season's dealings with players and coaches between games: contract offers, title
 * bonuses, firings, the rollover of statistics, the offseason calendar, retirement and training.
 * The fixture is itself a league, so its tests reach the season, the coach's team and the postman
 * directly. The contract tests put offers on a player's list and then let Decide settle them.
 * Other tests arrange records or careers by hand, call one season method and look at what it left
 * behind.
 */
#include <gtest/gtest.h>

#include "engine/baseball/awards/BaseballStatsEngine.h"
#include "engine/core/model/GameConsts.h"
#include "engine/core/model/Rosters.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/League.h"
#include "tests/support/baseball/Teams.h"

namespace torvek {
namespace {

class BaseballFrontOffice : public testing::Test, public test::BaseballLeague {
protected:
    // Index 0 is the coach's team, so the tests use 1 and up for the computer's teams; at() throws
    // if the index is out of range.
    BaseballTeam& Team(int index) const { return *season->ListTeams.at(index); }

    std::shared_ptr<BaseballBatter> NewFreeAgent() const {
        auto batter = test::RatedBatter(80);
        season->addPlayersToFreeAgency({batter});
        return batter;
    }

    // The team's money is set to its payroll plus the room, so the room is exactly what it can
    // still spend. A later call for the same team sets the money afresh instead of adding to it.
    static void Offer(SportsPlayer& player, BaseballTeam& team, double money, double room = 100) {
        team.SetTeamMoney(team.currentPayroll() + room);
        player.listOfferedContract.push_back(std::make_shared<SportsContract>(2, money, false, false, team.id));
    }

    void Decide() const { season->ManageContractOffers(coachTeam->id, *postman, nullptr); }
};

TEST_F(BaseballFrontOffice, AFreeAgentPassesOverAnOfferThatCannotBePaid) {
    const auto batter = NewFreeAgent();
    // The offer of 90 is the higher one, but with room for 89 the team is one short, so the 85 of
    // the other team wins.
    Offer(*batter, Team(1), 90, 89);
    Offer(*batter, Team(2), 85);
    Decide();
    EXPECT_EQ(season->GetPlayerTeamById(batter->id).get(), &Team(2));
    EXPECT_FALSE(season->freeAgentsTeam->getPlayerById(batter->id));
}

TEST_F(BaseballFrontOffice, AFreeAgentWithTwoOffersHagglesHarderInHardMode) {
    // Both rounds share one season, so each needs a new batter, and Offer restores the room of
    // both teams.
    for (const bool isHard : {false, true}) {
        season->isHardMode = isHard;
        const auto batter = NewFreeAgent();
        const double money = std::max(11, batter->GetPlayerPriceForTrade());
        ASSERT_LT(money, 2 * batter->GetPlayerPriceForTrade());
        Offer(*batter, Team(1), money - 1);
        Offer(*batter, Team(2), money);
        Decide();
        EXPECT_FALSE(batter->currentContract);
        // The first decision signs nobody and raises the asking price above the best offer. With a
        // best offer of 20 the batter would ask for 21, or for 23 in hard mode.
        EXPECT_EQ(batter->minAskedPriceForContract, money + (isHard ? 3 : 1));
        // No offer is added in between, yet the second decision closes the deal with the higher
        // bidder.
        Decide();
        EXPECT_EQ(season->GetPlayerTeamById(batter->id).get(), &Team(2));
    }
}

TEST_F(BaseballFrontOffice, TheCupBonusIsForTheCoachsOwnRepeat) {
    // Returns how much the coach's money changed. Titles carry over from call to call, so the
    // order of the calls below is part of the test.
    const auto crown = [&](BaseballTeam& champion) {
        const double before = coachTeam->teamMoney;
        season->playoffsChampionTeamId = champion.id;
        season->AddTeamTitlesAtSeasonEnd(*coachTeam, *postman);
        return coachTeam->teamMoney - before;
    };
    EXPECT_EQ(crown(Team(1)), 0);
    EXPECT_EQ(crown(Team(1)), 0);
    EXPECT_TRUE(Team(1).hasAward(SportsTeam::AWARD_ULVIK_AWARD));
    EXPECT_EQ(crown(*coachTeam), 0);
    // The coach's first title brought nothing; the second in a row brings 1.
    EXPECT_DOUBLE_EQ(crown(*coachTeam), 1);
}

TEST_F(BaseballFrontOffice, AComputerTeamFiresItsCoachAfterThirtyFourWins) {
    // The preseason round comes first and must fire nobody; the second round, with the same wins,
    // does.
    for (const bool isPreseason : {true, false}) {
        for (const auto& team : season->ListTeams) team->coachName = "Incumbent";
        // Records are picked by the same index as teams, so both lists have to be in the same
        // order. The wins are set in each round because the rollover clears them.
        season->ListTeamsStats.at(1)->wins = 34;
        season->ListTeamsStats.at(2)->wins = 35;
        season->upgradeTeamsAfterSeason(isPreseason);
        EXPECT_EQ(coachTeam->coachName, "Incumbent");
        EXPECT_EQ(Team(1).coachName == "Incumbent", isPreseason);
        EXPECT_EQ(Team(2).coachName, "Incumbent");
        EXPECT_EQ(season->ListTeamsStats[2]->wins, 0);
    }
}

// Each team is measured against the league as it stood at the last out, before any team folded its season away.
TEST_F(BaseballFrontOffice, EverySeasonButSpringTrainingIsRecordedAsWarAgainstTheWholeLeague) {
    for (int day = 0; day < 3; ++day) FinishDay();
    // The last team shows the error best: if the averages were taken team by team, the others
    // would already have been wiped when its turn came.
    const BaseballTeam& last = *season->ListTeams.back();
    const auto batter = last.listBatters.front();
    const auto pitcher = last.ListStarters().front();
    season->upgradeTeamsAfterSeason(true);
    EXPECT_TRUE(batter->ListSeasonWars.empty());
    season->upgradeTeamsAfterSeason(false);
    EXPECT_EQ(batter->ListSeasonWars, std::vector{0.0});  // spring training had wiped the three days out
    for (const auto& team : season->ListTeams) {
        for (const auto& player : team->Roster()) EXPECT_EQ(As<BaseballPlayer>(player)->ListSeasonWars.size(), 1u);
    }

    for (int day = 0; day < 3; ++day) FinishDay();
    // The expected values have to be taken before the rollover, which clears the statistics they
    // are worked out from.
    const double nextBatterWar = batter->GetSeasonWar(BaseballStatsEngine::getAverageRunsPerOut(*season));
    const double nextPitcherWar = pitcher->GetSeasonWar(BaseballStatsEngine::getAverageRuns9Average(*season));
    season->upgradeTeamsAfterSeason(false);
    EXPECT_DOUBLE_EQ(batter->ListSeasonWars.back(), nextBatterWar);
    // Two zeros would also be equal, so the comparison above counts only if the batter's value is
    // something else.
    ASSERT_NE(nextBatterWar, 0);
    EXPECT_DOUBLE_EQ(pitcher->ListSeasonWars.back(), nextPitcherWar);
}

TEST_F(BaseballFrontOffice, TheOffseasonOpensFreeAgencyOnItsThirdDayAndLeadsThroughSpringTraining) {
    const auto leaver = test::RatedBatter(80);
    leaver->age = 25;
    leaver->currentContract = std::make_shared<SportsContract>(1, 5, false, false);
    coachTeam->addNewPlayer(leaver, false);
    season->restartSeason();
    season->startOffseason(coachTeam->id, *postman);
    EXPECT_TRUE(season->freeAgentsTeam->Roster().empty());
    // The leaver must be missing after the first and second day and present after the third, so
    // opening the market early fails as well as opening it late.
    for (int day = 1; day <= 3; ++day) {
        season->advanceOffseason(coachTeam->id, nullptr, *postman, nullptr);
        EXPECT_EQ(season->freeAgentsTeam->getPlayerById(leaver->id) != nullptr, day == 3);
    }
    EXPECT_EQ(leaver->lastTeamId, coachTeam->id);

    season->endOffseason(coachTeam->id, nullptr, *postman, nullptr);
    EXPECT_TRUE(season->IsInternationalPickDay());
    // Spring training has eight game days. Playing them all must lead to day 0 of an 82-day season
    // with clean records.
    EXPECT_EQ(season->listGamedaysIds.size(), 8u);
    for (const auto& team : season->ListTeams) EXPECT_GE(team->listBatters.size(), 12u);

    PlayDays(8);
    EXPECT_FALSE(season->isPreseason);
    EXPECT_EQ(season->currentDay, 0);
    EXPECT_EQ(season->listGamedaysIds.size(), 82u);
    for (const auto& record : season->ListTeamsStats) EXPECT_EQ(record->wins + record->loses, 0);
    for (const auto& batter : season->allListBatters()) ASSERT_EQ(batter->seasonAtBat, 0);
}

TEST_F(BaseballFrontOffice, TheHallIsForAllStarsWithTitlesOrAGreatRating) {
    struct Case {
        int level, rating, allStarTitles, mvpTitles;
        bool isWorthy;
    };
    constexpr int STAR = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // Six all-star titles with one MVP title fall short, while seven of the first or two of the
    // second are enough at a rating of 70. A rating of 95 needs no titles. The last career has all
    // of these but not the all-star level, and is turned away.
    for (const Case& career : {Case{STAR, 70, 6, 1, false},
                               {STAR, 70, 7, 0, true},
                               {STAR, 70, 0, 2, true},
                               {STAR, 95, 0, 0, true},
                               {SportsPlayer::PLAYER_LEVEL_ELITE, 95, 10, 2, false}}) {
        const auto batter = test::RatedBatter(career.rating);
        batter->playerLevel = career.level;
        batter->listTitles.assign(career.allStarTitles, BaseballBatter::BATTER_TITLE_ALL_STAR);
        batter->listTitles.insert(batter->listTitles.end(), career.mvpTitles, BaseballBatter::BATTER_TITLE_MVP);
        coachTeam->addNewPlayer(batter, false);
        season->retirePlayer(*coachTeam, batter, *postman);
        EXPECT_EQ(Rosters::Contains(season->mapHallOfFame[coachTeam->id], batter->id), career.isWorthy);
        // The batter leaves the team whether or not the hall takes him.
        EXPECT_FALSE(coachTeam->getPlayerById(batter->id));
    }
}

TEST_F(BaseballFrontOffice, EveryTeamTrainsItsBestBatterWhenTheCoachTrains) {
    // Both batters are looked up before the training, so the checks follow the same two even if
    // the ratings change.
    const auto finished = Rosters::BestRated(Team(1).listBatters);
    finished->TrainingBonus = GameConsts::TRAINING_MAX_LEVEL;
    const auto pupil = Rosters::BestRated(Team(2).listBatters);
    Team(2).TrainingPoints = 1;

    // Training the coach's pitcher sets off the training of the other teams. The batter at the
    // maximum stays there, and the pupil's one bonus level uses up his team's only point.
    season->TrainPlayer(*coachTeam->listPitchers.at(0), *coachTeam);
    EXPECT_EQ(coachTeam->listPitchers[0]->TrainingBonus, 1);
    EXPECT_EQ(finished->TrainingBonus, GameConsts::TRAINING_MAX_LEVEL);
    EXPECT_EQ(pupil->TrainingBonus, 1);
    EXPECT_EQ(Team(2).TrainingPoints, 0);
}

}  // namespace
}  // namespace torvek
