/*
 * Drives careers move by move through the pilot, over a store that can be told to refuse writes,
 * and checks what is left after restarts, failed saves and repeated calls. The first step on an
 * empty slot creates the career, so the tests take it, or play on to a given day or move, before
 * they touch the league, the coach or the team. A restart then opens the career from the store,
 * which shows whether a change was really saved. Several engines are shared instances that outlive
 * a restart, so some tests look for traces of an earlier career in them.
 */
#include <gtest/gtest.h>

#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/career/SeasonEnd.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/basketball/GameSave.h"
#include "engine/core/model/GlobalPlayerProfile.h"
#include "engine/core/model/TeamData.h"
#include "engine/franchise/colleges/UniversityEngine.h"
#include "engine/franchise/stadium/StadiumEngine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

class CareerDriver : public testing::Test, public test::Career {
protected:
    CareerDriver() : Career(std::make_shared<test::MortalSaver>()) {}

    // Adds up the season attendances of all stadiums. One day on which 30 teams play gives 15, so
    // a higher number means that a game was counted twice.
    static int CountGates() {
        std::size_t gates = 0;
        for (const auto& stadium : StadiumEngine::GetInstance().StadiumContainer->GetListStadiums()) {
            gates += stadium->ListSeasonAttendances.size();
        }
        return static_cast<int>(gates);
    }

    // The same object as the career's saver, seen as its own type so that tests can make it refuse
    // writes. The cast throws if the saver is of another type.
    test::MortalSaver& disk = dynamic_cast<test::MortalSaver&>(*saver);
};

TEST_F(CareerDriver, ANewCareerHasTheChoicesAndItsSlotShowsThem) {
    // The choices must be made before the step, which creates the career from them.
    pilot->choices.difficulty = CareerChoices::Difficulty::EXTREME;
    pilot->choices.isChallengeMode = true;
    pilot->Step();
    Restart();

    EXPECT_TRUE(League().isExtremeMode && !League().isHardMode && League().IsChallengeMode);
    EXPECT_EQ(CoachTeam().coachName, pilot->choices.coachName);
    EXPECT_FALSE(Coach().HasNewDailyBonus());
    EXPECT_EQ(data.GetListGameSaves()->at(0).TeamName, CoachTeam().teamCompleteName());
}

// The inbox keeps its address and the number of restart steps stays the same, so the second start
// neither rebuilds the engines nor registers their steps again. Only the store changes, and both
// holders must point to the new one.
TEST_F(CareerDriver, ASecondStartKeepsTheEnginesAndTakesTheNewStore) {
    const IPostmanEngine* inbox = &data.GetPostmanEngine();
    const std::size_t restartSteps = data.Wiring.restartSteps.size();
    TorvekEngine engine{.DataSaver = std::make_shared<MemoryDataSaver>()};
    engine.Init(GameType::Basketball);

    EXPECT_EQ(&data.GetPostmanEngine(), inbox);
    EXPECT_EQ(data.Wiring.restartSteps.size(), restartSteps);
    EXPECT_EQ(data.DataSaver, engine.DataSaver);
    EXPECT_EQ(store.DataSaver, engine.DataSaver);
}

TEST_F(CareerDriver, ACareerThatCannotBeSavedLeavesTheSlotEmpty) {
    // With 0 the very first write is refused. The pilot must then still offer to create a career,
    // not to go on with half of one.
    disk.RefuseWritesAfter(0);
    EXPECT_ANY_THROW(pilot->Step());
    test::TakeLoggedErrors();
    EXPECT_EQ(pilot->NextMove(), Move::CreateCareer);
}

TEST_F(CareerDriver, AnotherSlotSeesNothingOfTheLastCareer) {
    PlayUntilDay(2);
    data.AddNewSave();
    Restart();

    EXPECT_FALSE(store.GetSeason());
    EXPECT_FALSE(data.FindMinorTeam());
    EXPECT_EQ(CountGates(), 0);
    EXPECT_TRUE(UniversityEngine::GetInstance().GetListUniversities().empty());
}

TEST_F(CareerDriver, AFailedDayIsReportedAndItsRetryCountsNothingTwice) {
    PlayUntilNextMoveIs(Move::FinishDay);
    // A game from the end of the day's list, whose home team must not have played yet: if its game
    // were already over, emptying its roster would break nothing.
    const std::string brokenId = League().GetCurrentGameDay()->listGameScores.back()->homeTeamId;
    ASSERT_FALSE(League().HasPlayedToday(brokenId));
    // The exchange empties the roster and keeps the players, so that the day fails now and can be
    // mended later.
    const BasketballPlayerList players = std::exchange(League().getTeamById(brokenId)->ListPlayers, {});

    EXPECT_ANY_THROW(pilot->Step());
    EXPECT_FALSE(test::TakeLoggedErrors().empty());
    Restart();
    EXPECT_EQ(League().currentDay, 0);

    // The players go into the league as it stands after the restart, so the team is looked up
    // again.
    League().getTeamById(brokenId)->ListPlayers = players;
    pilot->Step();
    EXPECT_EQ(League().currentDay, 1);
    EXPECT_EQ(CountGates(), 15);
    for (const auto& record : League().ListTeamsStats) EXPECT_EQ(record->wins + record->loses, 1);
}

TEST_F(CareerDriver, ASeasonThatFailsToCloseCanBeClosedAgain) {
    PlayUntilNextMoveIs(Move::CloseSeason);
    // Worked out before closing, as the bonus is due on the money held now. Comparing with it at
    // the end shows that the bonus was paid once, in spite of the failed try and the extra call.
    const double budget = CoachTeam().teamMoney + SeasonEnd::Review(League()).budgetBonus;
    const int days = disk.CountDays();

    // One write goes through and the next is refused, so closing breaks off midway. The season
    // must still be complete but open, with its game days on disk for another try.
    disk.RefuseWritesAfter(1);
    EXPECT_ANY_THROW(SeasonEnd::Close().Wait());
    test::TakeLoggedErrors();
    EXPECT_TRUE(League().isSeasonComplete());
    EXPECT_EQ(disk.CountDays(), days);

    disk.AcceptWrites();
    SeasonEnd::Close().Wait();
    // Closing a season that is already closed must change nothing: no second year, bonus or
    // history entry.
    SeasonEnd::Close().Wait();
    EXPECT_TRUE(League().isOffseason);
    EXPECT_EQ(Coach().SeasonsCount, 2);
    EXPECT_EQ(CoachTeam().teamMoney, budget);
    EXPECT_EQ(data.GetSeasonHistory<BasketHistory>().size(), 1u);
    EXPECT_EQ(disk.CountDays(), 0);
    EXPECT_EQ(CountGates(), 0);
}

TEST_F(CareerDriver, InChallengeModeALosingRecordEndsTheCareer) {
    pilot->choices.isChallengeMode = true;
    PlayUntilNextMoveIs(Move::CloseSeason);
    SportsTeamStats& record = *League().getTeamStatsById(CoachTeam().id);

    // At 41 wins and 41 losses the coach stays, and at 41 and 42 he is fired, so only more losses
    // than wins end the career. Closing the season of a fired coach throws.
    record.wins = record.loses = 41;
    EXPECT_FALSE(SeasonEnd::Review(League()).isFired);
    ++record.loses;
    EXPECT_TRUE(SeasonEnd::Review(League()).isFired);
    EXPECT_THROW(SeasonEnd::Close().Wait(), std::logic_error);
}

TEST_F(CareerDriver, APlayerSavedInTheLeagueAndOnTheFarmIsKeptOnce) {
    pilot->Step();
    // Only the farm is saved after this, so the stored league still lists the player and he is
    // found in both places at the restart. The farm's copy is the one that goes.
    data.getMinorTeam<BasketballMinorTeam>()->AddPlayerToMinorTeam(CoachTeam(), *CoachTeam().ListPlayers.back());
    data.saveMinorTeam();
    Restart();
    EXPECT_TRUE(data.FindMinorTeam()->Roster().empty());
}

TEST_F(CareerDriver, ALegendJoinsForNothingAndCountsAsCollectedForTheCoachAlone) {
    pilot->Step();
    const auto own = TorvekEngine::AddLegendaryPlayerToTeam(CoachTeam());
    const auto other = TorvekEngine::AddLegendaryPlayerToTeam(*League().ListTeams.back());

    ASSERT_TRUE(own && other);
    EXPECT_EQ(CoachTeam().getPlayerById(own->id), own);
    EXPECT_EQ(own->currentContract->remainingDuration, 2);
    EXPECT_EQ(own->CurrentSalary(), 0);
    EXPECT_EQ(Coach().ListLegendaryPlayersCollected, std::vector{own->uniqueId});
    // The legend must have left the free agents, or he could be signed a second time.
    for (const auto& known : store.getExistingPlayers().at(SportsTeam::FREE_AGENTS_NAME)) EXPECT_NE(known, own);

    const std::size_t players = CoachTeam().ListPlayers.size();
    // With nobody left to draw from, the call returns null and the roster keeps its size.
    store.getExistingPlayers().clear();
    EXPECT_FALSE(TorvekEngine::AddLegendaryPlayerToTeam(CoachTeam()));
    EXPECT_EQ(CoachTeam().ListPlayers.size(), players);
}

TEST_F(CareerDriver, ALogoIsPaidForOnceAndOnlyWhenThePointsSuffice) {
    pilot->Step();
    const TeamName logo{.name = "Gilded", .isLocked = true, .LogoPrice = 300};
    struct Case {
        int pointsBefore, pointsAfter;
        bool isUnlocked;
    };
    // The order matters, since each case builds on the last. 299 points do not buy a logo that
    // costs 300; exactly 300 do and leave 0; 400 then stay 400, because the logo is already
    // unlocked.
    for (const Case& test : {Case{299, 299, false}, Case{300, 0, true}, Case{400, 400, true}}) {
        CoachTeam().TrainingPoints = test.pointsBefore;
        TorvekEngine::UnlockLogo(League(), Coach(), CoachTeam(), logo).Wait();
        EXPECT_EQ(CoachTeam().TrainingPoints, test.pointsAfter);
        // The unlocked logo is looked up after a restart, so it must have been saved and not just
        // set in memory.
        Restart();
        EXPECT_EQ(Coach().HasUnlockedLogo(logo), test.isUnlocked);
    }
}

TEST_F(CareerDriver, TheExportHoldsTheHallOfFameOnceAndLeavesTheSeasonAlone) {
    PlayUntilDay(1);
    League().AddPlayerToHallOfFame(CoachTeam().id, BasketballPlayer::GeneratePlayer("Immortal", 0, 3, 0));
    const GameSave bundle(data.GetPlayer(), data.GetGlobalPlayerProfile(), League());

    const std::string json = bundle.ToJson();
    EXPECT_NE(json.find("Immortal"), std::string::npos);
    // The first and the last find agree only if the name occurs once. The league must also still
    // have its own entry after the export, as the last line checks.
    EXPECT_EQ(json.find("Immortal"), json.rfind("Immortal"));
    EXPECT_NE(json.find("\"currentGame\":null"), std::string::npos);
    EXPECT_EQ(bundle.listGameDays.size(), 82u);
    EXPECT_EQ(bundle.listStadiums.size(), 30u);
    EXPECT_EQ(League().mapHallOfFame.size(), 1u);
}

}  // namespace
}  // namespace torvek
