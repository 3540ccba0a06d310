/*
 * Exercises a baseball team through its life: generation and saving, line-ups and rotation,
 * strategy, needs, contracts, retirement and the minor-league affiliate. Each fixture test starts
 * from a newly generated team, bends a few players or numbers and then calls the one operation it
 * is about. Many checks compare pointers, so they prove which player stands where and not just how
 * good he is. The last test stands apart and checks the shipped cities and players themselves.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/core/model/TeamData.h"
#include "engine/core/persistence/JsonConverter.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Resources.h"
#include "platform/serial/Serial.h"
#include "tests/support/baseball/Teams.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

using namespace test;
using testing::ElementsAre;

// The team is declared before the staff because members are initialized in that order. The staff
// is a copy of the list that shares its players, so staff[3] still names the same pitcher after
// the team has reordered or emptied its own list.
class BaseballTeamTest : public testing::Test {
protected:
    const std::shared_ptr<BaseballTeam> team = GeneratedBaseballTeam();
    const BaseballPitcherList staff = team->listPitchers;  // five starters, then four relievers
};

TEST_F(BaseballTeamTest, IsGeneratedReadyToPlayAndSurvivesASave) {
    EXPECT_EQ(team->listBatters.size(), 14u);
    EXPECT_EQ(team->ListStarters(), ListExtensions::Take(staff, 5));
    EXPECT_EQ(team->RelieversCount(), 4);
    EXPECT_GE(team->TeamMoney(), std::max(150.0, team->currentPayroll() + 5));
    for (const auto position : BaseballBatter::POSITIONS_LIST) EXPECT_TRUE(team->getBatterByPosition(position));
    std::set<int> jerseys;
    for (const auto& player : team->Roster()) jerseys.insert(player->JerseyNumber);
    // 14 batters and 9 pitchers make 23 players, so 23 different numbers mean that no jersey is
    // worn twice.
    EXPECT_EQ(jerseys.size(), 23u);

    const auto loaded = serial::FromBinary<std::shared_ptr<BaseballTeam>>(serial::ToBinary(team));
    // Loading creates new objects, so the two teams are compared by their JSON and not by pointer.
    EXPECT_EQ(serial::ToJson(loaded), serial::ToJson(team));
}

TEST_F(BaseballTeamTest, TakesCopiesOfItsCitysPlayersOnly) {
    const auto local = GeneratedBatter();
    const BaseballBattersByCity batters = {{"Northgate", {local, std::make_shared<BaseballBatter>()}},
                                           {SportsTeam::FREE_AGENTS_NAME, {local}}};
    // The same player is listed under both names, but only the club of a real city takes him; a
    // club named for the free agents must not sign the pool.
    for (const std::string city : {"Northgate", SportsTeam::FREE_AGENTS_NAME}) {
        BaseballTeam club(city, "Herons", "");
        club.generateTeam(BaseballNames(), batters, {}, false);
        EXPECT_EQ(club.getBatterById(local->id) != nullptr, city == "Northgate");
        EXPECT_FALSE(club.getBatterByName(""));
    }
    // The club found him by his id, yet the listed player has no contract: it signed a copy, and
    // the source lists can serve another team.
    EXPECT_FALSE(local->currentContract);
}

TEST_F(BaseballTeamTest, APoolMayOutgrowTheJerseys) {
    // With the nine pitchers the roster reaches 123 players. Adding must go on after the free
    // jersey numbers have run out, not fail or search forever.
    for (int i = 0; i < 100; ++i) team->addNewPlayer(GeneratedBatter(), false);
    EXPECT_EQ(team->listBatters.size(), 114u);
}

TEST_F(BaseballTeamTest, AComputerStartsItsMostRestedHealthyStarter) {
    // Among the starters the rested 3 and 4 come first, then the tired 2, and the injured 1 last
    // although he has more energy than 2. Pitcher 0 now sorts with the relievers, where the tired
    // 5 drops to the end. Equally rested pitchers keep their order.
    staff[0]->isSetAsReliever = true;
    staff[1]->InjuryDays = 2;
    staff[2]->energy = 10;
    staff[5]->energy = 50;
    team->rotatePitchersLineup(false);
    EXPECT_THAT(team->listPitchers,
                ElementsAre(staff[3], staff[4], staff[2], staff[1], staff[0], staff[6], staff[7], staff[8], staff[5]));
}

TEST_F(BaseballTeamTest, TheCoachsStartersTakeTurns) {
    // The tired reliever goes to the back of the bullpen and the first starter to the back of the
    // rotation, with neither group crossing into the other.
    staff[5]->energy = 50;
    team->rotateBullpen();
    team->rotateStarters();
    EXPECT_THAT(team->listPitchers,
                ElementsAre(staff[1], staff[2], staff[3], staff[4], staff[0], staff[6], staff[7], staff[8], staff[5]));
    // The moved pitcher takes the index that the other held before the move. In 1, 2, 3, 4, 0
    // pitcher 3 is at index 2, so taking 1 out and putting him back there gives 2, 3, 1, 4, 0.
    team->InsertAtPlayerPosition(*staff[1], *staff[3]);
    EXPECT_THAT(team->ListStarters(), ElementsAre(staff[2], staff[3], staff[1], staff[4], staff[0]));
}

TEST_F(BaseballTeamTest, TheWorstOfSixStartersMovesToTheBullpen) {
    const auto weak = PitcherWithEra(9);
    team->addNewPlayer(weak, false);
    // A new starter goes in behind the five starters and ahead of the relievers, which keeps the
    // two groups together in the list.
    EXPECT_EQ(team->listPitchers[5], weak);
    team->organizeBullpen();
    EXPECT_TRUE(weak->isSetAsReliever);
    EXPECT_EQ(team->StartersCount(), 5);
}

TEST_F(BaseballTeamTest, TheBestHealthyBattersPlayAndShareOutThePositions) {
    // The best of the four is hurt, so health must count before rating in the order.
    const auto hurt = RatedBatter(99), first = RatedBatter(90), second = RatedBatter(80), third = RatedBatter(70, "OF");
    hurt->InjuryDays = 1;
    team->listBatters = {hurt, third, second, first};
    team->rotateBattersLineup();
    EXPECT_THAT(team->listBatters, ElementsAre(first, second, third, hurt));
    // The better batter chooses first: shortstop for the 90, then first base for the 80 and second
    // for the 70.
    EXPECT_EQ(first->currentPosition + second->currentPosition + third->currentPosition, "SS1B2B");
    // Four batters cannot cover every position, so the line-up is reported as incomplete and the
    // defense counts as 0.
    EXPECT_FALSE(team->organizePositions());
    EXPECT_EQ(team->TeamDefenseRating(), 0);
}

TEST_F(BaseballTeamTest, StealsMoreTheMoreItSucceeds) {
    // With no attempts there is no success rate, and the strategy is the middle one, 3.
    team->updateStealsStrategy();
    EXPECT_EQ(team->stealStrategy, 3);
    team->listBatters[0]->seasonStealsAttempts = 20;
    // Out of 20 attempts these are rates of 55, 60, 65, 75 and 80 percent, so each pair sits at or
    // beside a step between strategies.
    for (const auto& [steals, strategy] : {std::pair(11, 1), {12, 2}, {13, 3}, {15, 4}, {16, 5}}) {
        team->listBatters[0]->seasonSteals = steals;
        team->updateStealsStrategy();
        EXPECT_EQ(team->stealStrategy, strategy) << steals;
    }
}

TEST_F(BaseballTeamTest, LearnsToDropALosingLineupKey) {
    TeamStrategyLearner& learner = team->teamStrategyLearner;
    // At equal scores OPS is the one chosen. The defeat counts against the key in use, which
    // leaves OBP ahead.
    learner.lineupOpsEfficiency = learner.lineupObpEfficiency = 4;
    EXPECT_EQ(learner.getLineupStrategyName(), "OPS");
    learner.onGameEnd(false);
    EXPECT_EQ(learner.getLineupStrategyName(), "OBP");
}

TEST_F(BaseballTeamTest, PaysForOnePositionChangeOnly) {
    BaseballBatter& batter = *team->listBatters[0];
    batter.DefenseRating = 40;
    // After the first change 1488 points are left, enough for another at the same price, so it is
    // not a lack of points that stops the second. A refused change must cost neither points nor
    // defense.
    team->TrainingPoints = 2000;
    team->ChangeBatterPosition(batter, "C");
    team->ChangeBatterPosition(batter, "SS");
    EXPECT_EQ(batter.preferedPosition, "C");
    EXPECT_EQ(batter.DefenseRating, 30);
    EXPECT_EQ(team->TrainingPoints, 2000 - 512);
}

TEST_F(BaseballTeamTest, KnowsItsNeeds) {
    // Three players at a position leave no need (0), a single one leaves 1.2, and an empty
    // position weighs 2. The batting positions come first in the list, so the starters are at
    // index 9; releasing one of the five raises their need to 2.
    team->listBatters = {RatedBatter(70, "1B"), RatedBatter(70, "1B"), RatedBatter(70, "1B"), RatedBatter(80, "2B")};
    team->releasePlayer(*staff[0]);
    const std::vector<TeamNeed> needs = team->listTeamNeeds();
    ASSERT_EQ(needs.size(), 11u);
    EXPECT_THAT((std::vector{needs[0].weight, needs[1].weight, needs[2].weight, needs[9].weight}),
                ElementsAre(0, 1.2, 2, 2));
    EXPECT_EQ(needs[9].position, "SP");
}

TEST_F(BaseballTeamTest, FillsItsHolesWithWeakPlayersOfItsOwnGender) {
    team->SetGender(SportsPlayer::GENDER_MALE);
    // The team is left one batter short of the 12 that it is filled up to, and with no pitchers at
    // all. Filling stops at 4 starters and 2 relievers, fewer than the 5 and 4 of a generated
    // team.
    team->listBatters.resize(11);
    team->listPitchers.clear();
    team->fillEmptyPlayerSpots(BaseballNames());
    EXPECT_EQ(team->listBatters.size(), 12u);
    EXPECT_EQ(team->StartersCount(), 4);
    EXPECT_EQ(team->RelieversCount(), 2);
    for (const auto& pitcher : team->listPitchers) {
        EXPECT_GE(pitcher->Era(), 4.5);
        EXPECT_EQ(pitcher->potential, 0);
        EXPECT_EQ(pitcher->Gender, SportsPlayer::GENDER_MALE);
    }
}

TEST_F(BaseballTeamTest, ExtendsItsYoungStarsWhileRebuilding) {
    const auto expiring = [](int rating, int age) {
        auto batter = RatedBatter(rating);
        batter->age = age;
        batter->currentContract = std::make_shared<SportsContract>(1, 1, false, false);
        return batter;
    };
    // Each of the other two misses one limit: 84 is a point too low, and 30 is a year too old even
    // with a rating of 95.
    team->UpdatePlayers({expiring(85, 29), expiring(84, 29), expiring(95, 30)}, {});
    team->EconomyIsRebuilding = true;
    team->SetTeamMoney(20);
    team->offersExtensionToBestPlayers();
    const auto offer = team->listBatters[0]->getContractOfferedByTeam(team->id);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->money, 5) << "a quarter of the budget";
    // 20 - 5 = 15, so the one offer accounts for all the money set aside.
    EXPECT_EQ(team->getRemainingMoney(BaseballTeam(), 20), 15) << "and nobody else has an offer";
}

TEST_F(BaseballTeamTest, TheCoachsPlayersRetireLater) {
    staff[2]->age = 38;
    // The coach's case has to run first, because the second call takes the pitcher off the team.
    EXPECT_TRUE(team->retireOldPlayers(true).empty());
    EXPECT_THAT(team->retireOldPlayers(false), ElementsAre(staff[2]));
    EXPECT_FALSE(team->getPlayerById(staff[2]->id));
}

TEST_F(BaseballTeamTest, AFullAffiliateAlwaysWinsAndGivesItsPlayersBack) {
    BaseballMinorTeam farm;
    SilentPostman postman;
    staff[0]->listOfferedContract.push_back(std::make_shared<SportsContract>());
    // The loop runs over the fixture's copy, since each move takes a pitcher out of the team's own
    // list. Going to the farm also drops the offers he had received.
    for (const auto& pitcher : staff) farm.AddPlayerToMinorTeam(*team, *pitcher);
    EXPECT_TRUE(team->listPitchers.empty());
    EXPECT_TRUE(staff[0]->listOfferedContract.empty());
    for (int day = 0; day < 10; ++day) EXPECT_TRUE(farm.handleMinorTeam(*team, true, postman));

    // Ten wins and five losses. Only the 12-3 team is ahead; the other 10-5 team is level and does
    // not push the farm down, so it ranks second.
    farm.Losses = 5;
    farm.listOtherDivisionTeamsRecord = {{10, 5}, {12, 3}, {0, 0}, {5, 10}};
    EXPECT_EQ(farm.GetDivisionRank(), 2);
    EXPECT_EQ(serial::DeepCopy(farm).listOtherDivisionTeamsRecord, farm.listOtherDivisionTeamsRecord);

    // Asking for a batter with a pitcher's id finds nobody, although the pitcher is on the farm.
    EXPECT_FALSE(farm.GetPlayerById<BaseballBatter>(staff[0]->id));
    farm.RecallPlayerFromMinorTeam(*team, *staff[0]);
    EXPECT_THAT(team->listPitchers, ElementsAre(staff[0]));
    EXPECT_FALSE(farm.GetPlayerById(staff[0]->id));
}

TEST(BaseballData, HoldsThreeConferencesAndPlayersForEveryCall) {
    Resources::SetSport("baseball");
    const auto& cities = DataContainer::Instance().getTeamData().listCities;
    for (const int conference : {0, 1, 2}) EXPECT_GE(std::ranges::count(cities, conference, &City::conference), 11);

    const auto batters = JsonConverter::FromResFile<BaseballBattersByCity>("Data/batters");
    const auto pitchers = JsonConverter::FromResFile<BaseballPitchersByCity>("Data/pitchers");
    for (const std::string key : {SportsTeam::FREE_AGENTS_NAME, SportsTeam::SPECIAL_TEAM_NAME}) {
        std::set<std::string> positions;
        for (const auto& batter : batters.at(key)) {
            positions.insert(batter->preferedPosition);
            // The stated OPS must agree with the one worked out from the player's record, so
            // changing one in the data means changing the other.
            EXPECT_NEAR(batter->BaseCareerOps, batter->CareerOps(), 0.001) << batter->name;
            EXPECT_GE(batter->GetPlayerRating(), 80) << batter->name;
        }
        EXPECT_EQ(positions.size(), 9u);
        EXPECT_GE(pitchers.at(key).size(), 5u);
        for (const auto& pitcher : pitchers.at(key)) EXPECT_NEAR(pitcher->BaseCareerEra, pitcher->Era(), 0.01);
    }
}

}  // namespace
}  // namespace torvek
