/*
 * Plays careers over whole seasons and checks that nothing is lost or counted twice when the game
 * stops on the way. The first test uses real files and restarts at chosen points: at half-time,
 * midseason, before a day is finished and in the offseason. The others let the game die at each
 * write of a single move, restart on what was stored, play on and check the result. They cover
 * creating a career, playing a day and closing a year.
 */
#include <gtest/gtest.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/season/BasketHistory.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/persistence/DataSaver.h"
#include "platform/MainLoop.h"
#include "platform/serial/Serial.h"
#include "tests/engine/career/Books.h"
#include "tests/support/DieAtEachWrite.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;
using test::Career;

// Both are turned into text before the restart, so that the comparison does not depend on objects
// that it replaces. The season is compared inside EXPECT_TRUE, which keeps two whole seasons out
// of the failure message.
void RestartAndFindAllAsItWas(Career& career) {
    const std::string season = serial::ToJson(career.store.GetSeason());
    const std::string coach = serial::ToJson(career.data.GetPlayer());
    career.Restart();
    EXPECT_TRUE(serial::ToJson(career.store.GetSeason()) == season);
    EXPECT_EQ(serial::ToJson(career.data.GetPlayer()), coach);
}

void RestartAtHalfTime(Career& career) {
    const auto game = CoachGame::StartOrResume(career.League(), {});
    game->PlayRestOfQuarter();
    game->PlayRestOfQuarter();
    // Waited for, because the restart can only find progress that has been written.
    CoachGame::SaveProgress(game).Wait();
    career.Restart();

    const auto resumed = CoachGame::StartOrResume(career.League(), {});
    // Two quarters were played before the save, so the game must go on in the third.
    EXPECT_EQ(resumed->CurrentQuarter, 3);
    EXPECT_EQ(resumed->HomeTeamScore, game->HomeTeamScore);
    // Pointers are compared: the resumed game must use the reloaded league's own team, not a copy
    // whose changes the league would never see.
    EXPECT_EQ(resumed->HomeTeam, career.League().getTeamById(game->HomeTeam->id));
}

TEST(WholeCareer, ThreeSeasonsOnRealFilesAddUpAcrossRestarts) {
    Career career(std::make_shared<DataSaver>());
    std::vector<std::string> champions;
    for (int year = 1; year <= 3; ++year) {
        SCOPED_TRACE("year " + std::to_string(year));
        career.PlayUntilDay(10);
        RestartAtHalfTime(career);
        career.PlayUntilDay(41);
        RestartAndFindAllAsItWas(career);
        career.PlayUntilNextMoveIs(Move::FinishDay);
        RestartAndFindAllAsItWas(career);

        career.PlayUntilNextMoveIs(Move::CloseSeason);
        // The year is counted when the season closes, so in year 1 the count is still 1 here.
        EXPECT_EQ(career.Coach().SeasonsCount, year);
        EXPECT_TRUE(career.League().hasDraftedPlayers);
        test::ExpectBooksToAddUp(career.League());
        test::ExpectSoundRosters(career.League());
        // Noted before the season is closed, to be compared with the history once all three years
        // are over.
        champions.push_back(career.League().playoffsChampionTeamId);

        career.pilot->PlayUntil([](const Season& season) { return season.offseasonDay == 4; });
        RestartAndFindAllAsItWas(career);
    }

    const auto history = career.data.GetSeasonHistory<BasketHistory>();
    // Asserted, because the loop below uses one index for both lists.
    ASSERT_EQ(history.size(), champions.size());
    for (int i = 0; i < std::ssize(history); ++i) {
        EXPECT_EQ(history[i]->Year, i + 1);
        EXPECT_EQ(history[i]->ChampionId, champions[i]);
    }
}

class KilledCareer : public testing::Test, public Career {
protected:
    KilledCareer() : Career(std::make_shared<test::MortalSaver>()) {}

    // Makes the next move again and again, each time dying at a later write, and restarts on what is left.
    template <class Check>
    void DieAtEachWriteOfNextMove(Check check) {
        const auto move = [this] {
            pilot->Step();
            // Settling the main loop counts as part of the move, so that writes made by work still
            // waiting there are among those it can die at.
            MainLoop::Settle();
        };
        test::DieAtEachWriteOf(
            disk, [this] { Restart(); }, move, check);
    }

    test::MortalSaver& disk = dynamic_cast<test::MortalSaver&>(*saver);
};

TEST_F(KilledCareer, WhileItIsCreatedLeavesAnEmptySlotOrAWholeLeague) {
    // The check fits both outcomes: from an empty slot, playing until day 1 creates the career
    // first, and from a whole league it just plays the day.
    DieAtEachWriteOfNextMove([&] {
        PlayUntilDay(1);
        EXPECT_EQ(CoachTeam().overallWins + CoachTeam().overallLosses, 1);
    });
}

TEST_F(KilledCareer, InAGameOrADayCountsEveryGameOnce) {
    const auto expectDayCountedOnce = [&](int day) {
        // Whether the broken move was lost or kept, play goes on to the same day. After day 6 each
        // team must have 7 games, since days count from 0: a lost game would give 6 and a repeated
        // one 8.
        PlayUntilDay(day + 1);
        for (const auto& record : League().ListTeamsStats) EXPECT_EQ(record->wins + record->loses, day + 1);
    };
    PlayUntilDay(6);
    DieAtEachWriteOfNextMove([&] { expectDayCountedOnce(6); });
    PlayUntilNextMoveIs(Move::FinishDay);
    DieAtEachWriteOfNextMove([&] { expectDayCountedOnce(7); });

    PlayUntilNextMoveIs(Move::CloseSeason);
    test::ExpectBooksToAddUp(League());
}

TEST_F(KilledCareer, BetweenTwoSeasonsClosesTheYearOnce) {
    PlayUntilNextMoveIs(Move::CloseSeason);
    // Taken before the first death, since the check runs in a league that may have moved on to the
    // next year.
    const std::string championId = League().playoffsChampionTeamId;
    DieAtEachWriteOfNextMove([&] {
        // The books are checked only if the restart finds the season still open. If the closing
        // was stored, the check goes straight on to the offseason.
        if (League().isSeasonComplete()) test::ExpectBooksToAddUp(League());
        PlayUntilNextMoveIs(Move::AdvanceOffseason);

        EXPECT_EQ(Coach().SeasonsCount, 2);
        EXPECT_EQ(data.GetSeasonHistory<BasketHistory>().size(), 1u);
        const std::vector<int>& titles = League().getTeamById(championId)->listTeamTitles;
        // This is the career's first season, so the champion has exactly one such title. A second
        // would mean that the closing was repeated on top of what was already stored.
        EXPECT_EQ(std::ranges::count(titles, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), 1);
    });
}

}  // namespace
}  // namespace torvek
