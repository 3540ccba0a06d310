/*
 * Drives a basketball league over a disk that can be told to stop or refuse writes, then reloads
 * the league and compares what it holds with the days on that disk. The fixture and the league
 * share one saver, so Restart throws away the league in memory and keeps the files. Most tests
 * follow one path: play, save, Restart, look again. The saver also notes written keys in order,
 * which shows that a changed day goes to disk before the season that refers to it.
 */
#include <gmock/gmock.h>

#include "engine/core/util/ListExtensions.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MortalSaver.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using test::League;

class SeasonSaves : public testing::Test {
protected:
    // Takes a live game as well as one resumed after a restart. The season is saved before the
    // stored game is cleared: if the writes end between the two, the result is in the season
    // already. Cleared first, the game would be in neither place.
    void CloseCoachGame(BasketballGame& game) {
        game.PlayToEnd();
        BasketballGameScore result;
        result.initFromGame(&game);
        league.season->UpdateTeamsFromGame(game, league.coachTeam->id, league.postman.get(), league.Analytics());
        league.season->UpdateGameScoreForTeamAndDay(result);
        league.season->prepareToFinishDay();
        league.store.SaveSeason(true);
        league.store.SaveCurrentGame(nullptr);
    }

    void Restart() {
        // The game in progress is written in the background, and its lock is held until that write
        // ends. Reloading sooner would race with it.
        MainLoop::RunUntil([&] { return !league.store.isCurrentGameSaveLocked; });
        // A negative count lifts the limit on writes, so the reloaded league can save again. A
        // test that wants a limit has to set it after this call.
        disk->writesLeft = -1;
        league.Reload();
    }

    // Every team has played every day once, and the standings hold just the results that the days hold.
    void ExpectStandingsMatchDays(int days) {
        BasketballSeason& season = *league.season;
        ASSERT_EQ(season.currentDay, days);
        // A team without a win gets its zero from the map when it is looked up below.
        std::map<std::string, int> wins;
        for (int day = 0; day < days; ++day) {
            const auto gameDay = season.getGameDay(day);
            ASSERT_TRUE(gameDay);
            for (const auto& game : gameDay->listGameScores) {
                ASSERT_TRUE(game->hasBeenPlayed());
                ++wins[game->getWinnerTeamId()];
            }
        }
        for (const auto& stats : season.ListTeamsStats) {
            // One game a day gives each team as many results as days. After 12 days a lost game
            // would leave 11 and one counted twice would make 13.
            ASSERT_EQ(stats->wins + stats->loses, days);
            ASSERT_EQ(stats->wins, wins[stats->teamId]);
        }
    }

    // Must stay above the league, which takes this saver when it is built: members are initialised
    // in the order of their declaration.
    std::shared_ptr<test::MortalSaver> disk = std::make_shared<test::MortalSaver>();
    League league{{.saver = disk}};
};

TEST_F(SeasonSaves, AKillBetweenAnyTwoWritesLosesNoGameAndCountsNoneTwice) {
    const auto newCareer = disk->files;
    // The number of writes is not known beforehand, so the bound grows by one whenever a round
    // uses up its allowance. If the play below takes 3 writes, rounds 0 to 3 end with none left
    // and raise the bound to 4; round 4 ends with one left, and the loop stops.
    for (int writes = 0, allWrites = 0; writes <= allWrites; ++writes) {
        SCOPED_TRACE(writes);
        // The files go back before Restart, so that the reload reads the new career and not the
        // last round's.
        disk->files = newCareer;
        Restart();
        disk->writtenKeys.clear();
        disk->writesLeft = writes;

        const auto game = league.StartCoachGame();
        game->PlayRestOfQuarter();
        league.store.SaveCurrentGame(game);
        CloseCoachGame(*game);
        league.FinishDay();
        league.store.SaveSeason(true);
        league.PlayDays(10);  // enough for the cache to be written out ahead of the season
        league.store.SaveSeason(true);
        if (disk->writesLeft == 0) ++allWrites;

        Restart();
        if (const auto resumed = league.store.GetCurrentGame()) CloseCoachGame(*resumed);
        // With no write let through, the career is still at day 0 and plays 12 days. With all of
        // them through it stands at day 11, one day finished and ten played, and plays one more.
        league.PlayDays(12 - league.season->currentDay);
        league.store.SaveSeason(false);
        Restart();
        ExpectStandingsMatchDays(12);
    }
}

TEST_F(SeasonSaves, OnlyChangedDaysAreWritten) {
    league.PlayDays(2);
    league.store.SaveSeason(true);
    league.FinishDay();
    // Loads a day without changing it. Being in memory must not be enough to have it written.
    league.season->getGameDay(5);

    disk->writtenKeys.clear();
    league.store.SaveSeasonAsync(true).Wait();
    const std::string dayKey = DataContainer::PREFS_GAMEDAY + league.season->listGamedaysIds.at(2);
    EXPECT_EQ(disk->writtenKeys, (std::vector<std::string>{dayKey, DataContainer::PREFS_SEASON}));
}

TEST_F(SeasonSaves, AnOldScheduleGoesOnlyOnceTheSeasonIsSavedWithoutIt) {
    league.season->DeleteAllGameDays();
    disk->RefuseWritesAfter(0);
    EXPECT_THROW(league.store.SaveSeasonAsync(true).Wait(), std::runtime_error);
    disk->AcceptWrites();
    // The refused save leaves a stored season that still lists its days, so their files have to be
    // there for it.
    EXPECT_EQ(disk->CountDays(), 82);

    league.store.SaveSeasonAsync(true).Wait();
    EXPECT_EQ(disk->CountDays(), 0);
}

// A new day is written with the next save of the season, before it, whatever that save is asked to write.
TEST_F(SeasonSaves, ANewDayGoesWithTheNextSaveEvenOneThatCouldNotWriteIt) {
    disk->writtenKeys.clear();
    // The schedule's 82 days have the indexes 0 to 81, so this adds one after the last.
    league.season->generateGameDayForDay(82);
    EXPECT_THAT(disk->writtenKeys, testing::IsEmpty());

    disk->RefuseWritesAfter(0);
    EXPECT_THROW(league.store.SaveSeason(false), std::runtime_error);
    disk->AcceptWrites();
    league.store.SaveSeason(false);
    const std::string dayKey = DataContainer::PREFS_GAMEDAY + league.season->listGamedaysIds.at(82);
    EXPECT_EQ(disk->writtenKeys, (std::vector<std::string>{dayKey, DataContainer::PREFS_SEASON}));
    Restart();
    EXPECT_TRUE(league.season->getGameDay(82));
}

TEST_F(SeasonSaves, AMissingDayIsSkippedBySaves) {
    league.data.deleteGameDay(league.season->listGamedaysIds.at(3));
    Restart();
    EXPECT_FALSE(league.season->getGameDay(3));
    league.store.SaveSeason(true);
    EXPECT_EQ(disk->CountDays(), 81);
}

TEST_F(SeasonSaves, AResumedGameLandsOnTheLeaguesTeams) {
    const auto game = league.StartCoachGame();
    game->PlayRestOfQuarter();
    // Picks a strategy from 1 to 4 that differs from the present one: 1 becomes 2, and 4 becomes
    // 1.
    const int strategy = league.coachTeam->MainDefenseStrategy % 4 + 1;
    league.coachTeam->MainDefenseStrategy = strategy;
    league.store.SaveCurrentGame(game);
    Restart();
    // The league's team now has more points than it had when the game was stored. Resuming must
    // keep these and not bring back the older number.
    league.coachTeam->AddTrainingPoints(100);
    const int trainingPoints = league.coachTeam->TrainingPoints;

    const auto resumed = league.store.GetCurrentGame();
    ASSERT_TRUE(resumed);
    // The very same object, not an equal one: results written to a copy of the team would never
    // reach the season.
    EXPECT_EQ(resumed->HomeTeam, league.season->getTeamById(game->HomeTeam->id));
    CloseCoachGame(*resumed);
    Restart();

    const BasketballTeam& team = *league.coachTeam;
    // One game between teams at the starting rating moves each by 16, up for the winner and down
    // for the loser. A game not counted would give 0, and one counted twice more than 16.
    EXPECT_EQ(std::abs(team.elo - SportsTeam::ELO_START), 16);
    EXPECT_EQ(team.overallWins + team.overallLosses, 1);
    EXPECT_EQ(team.MainDefenseStrategy, strategy);
    EXPECT_GE(team.TrainingPoints, trainingPoints);
    EXPECT_EQ(ListExtensions::SumBy(team.ListPlayers, &BasketballPlayer::GetSeasonPointsMade), team.PointsScored);
    EXPECT_FALSE(league.store.GetCurrentGame());
}

TEST_F(SeasonSaves, TheGameInProgressIsWrittenOneAtATimeAndAgainAfterAFailure) {
    const auto game = league.StartCoachGame();
    disk->RefuseWritesAfter(0);
    league.store.SaveCurrentGame(game);
    MainLoop::RunUntil([&] { return !league.store.isCurrentGameSaveLocked; });
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
    disk->AcceptWrites();

    disk->writtenKeys.clear();
    const auto laterGame = league.StartCoachGame();
    league.store.SaveCurrentGame(game);
    league.store.SaveCurrentGame(laterGame);
    // The first save is still under way, so the later game waits for its turn on disk, while
    // GetCurrentGame already answers with it.
    EXPECT_EQ(disk->writtenKeys.size(), 1u);
    EXPECT_EQ(league.store.GetCurrentGame(), laterGame);

    league.store.SaveCurrentGame(nullptr);
    EXPECT_FALSE(league.store.GetCurrentGame());
    EXPECT_FALSE(league.store.isCurrentGameSaveLocked);
}

TEST_F(SeasonSaves, ARetriedDayPlaysOnlyTheGamesThatAreLeft) {
    const auto shortTeam =
        league.season->getTeamById(league.season->GetCurrentGameDay()->listGameScores.at(7)->homeTeamId);
    // An empty roster makes the day fail at this team's game, when others of the day may have been
    // played. The players come back before the save, so the stored league is whole.
    const BasketballPlayerList roster = std::exchange(shortTeam->ListPlayers, {});
    EXPECT_ANY_THROW(league.FinishDay());
    shortTeam->ListPlayers = roster;
    league.store.SaveSeason(true);
    Restart();

    league.FinishDay();
    ExpectStandingsMatchDays(1);
}

}  // namespace
}  // namespace torvek
