/*
 * Plays football careers on the autopilot and checks that the season's books stay right across
 * restarts, across a save that breaks off at a write, and from one year to the next. The fixture
 * keeps a single saver for the length of a test, and Restart() builds a new autopilot on it, so
 * whatever was not saved is gone. The second fixture puts a saver that can die underneath the same
 * steps. The season lives in a shared container and a restart replaces it, so the tests fetch it
 * again through League() rather than keep a reference.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/career/autopilot/Autopilot.h"
#include "engine/career/football/FootballDraftDay.h"
#include "engine/core/DataContainer.h"
#include "engine/core/league/SeasonStore.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/model/SportsContract.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/football/draft/FootballDraftClass.h"
#include "engine/football/history/FootballHistory.h"
#include "engine/football/match/FootballGameDay.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/MainLoop.h"
#include "platform/serial/Serial.h"
#include "tests/support/DieAtEachWrite.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MortalSaver.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

class FootballCareer : public testing::Test {
protected:
    explicit FootballCareer(std::shared_ptr<IDataSaver> store = std::make_shared<DataSaver>())
        : saver(std::move(store)) {
        Restart();
    }

    // Forgets everything that was not saved.
    void Restart() { pilot = Autopilot::Start(GameType::Football, saver); }

    void PlayUntil(const std::function<bool(const Season&)>& isReached) { pilot->PlayUntil(isReached); }

    FootballSeason& League() const { return Require(FootballDataContainer::Instance().GetSeason(), "season"); }

    // Turns the season and the coach into text before and after a restart, so a change that was
    // not yet saved makes the texts differ. The season is compared inside EXPECT_TRUE, so a
    // failure does not print it whole.
    void RestartAndFindAllAsItWas() {
        const std::string season = serial::ToJson(FootballDataContainer::Instance().GetSeason());
        const std::string coach = serial::ToJson(DataContainer::Instance().GetPlayer());
        Restart();
        EXPECT_TRUE(serial::ToJson(FootballDataContainer::Instance().GetSeason()) == season);
        EXPECT_EQ(serial::ToJson(DataContainer::Instance().GetPlayer()), coach);
    }

    std::shared_ptr<IDataSaver> saver;
    std::unique_ptr<Autopilot> pilot;
};

class KilledFootballCareer : public FootballCareer {
protected:
    KilledFootballCareer() : FootballCareer(std::make_shared<test::MortalSaver>()) {}

    // Makes the next move again and again, each time dying at a later write, and restarts on what is left.
    template <class Check>
    void DieAtEachWriteOfNextMove(Check check) {
        const auto move = [this] {
            pilot->Step();
            MainLoop::Settle();
        };
        test::DieAtEachWriteOf(
            disk, [this] { Restart(); }, move, check);
    }

    // The base class has set saver by the time this runs, so disk refers to the very object the
    // career writes to. The cast to a reference throws std::bad_cast if the saver is of another
    // kind.
    test::MortalSaver& disk = dynamic_cast<test::MortalSaver&>(*saver);
};

// The standings agree with the stored games of the regular season, and every pass thrown was caught by somebody.
void ExpectBooksToAddUp(FootballSeason& season) {
    std::map<std::string, int> wins;
    for (int day = 0; day < season.daysInSeason(); ++day) {
        for (const auto& game : season.getGameDay(day)->listGameScores) {
            ASSERT_TRUE(game->hasBeenPlayed());
            // Counts the wins afresh from the stored games; a team without a win gets 0 from the
            // map when it is looked up below.
            ++wins[game->getWinnerTeamId()];
        }
    }
    for (const auto& record : season.listTeamsStats) {
        EXPECT_EQ(record->wins, wins[record->teamId]);
        // A team plays once a day, so its wins and losses together equal the number of days.
        EXPECT_EQ(record->wins + record->loses, season.daysInSeason());
    }

    int passes = 0, catches = 0, passingYards = 0, receivingYards = 0;
    for (const auto& player : season.getAllListPlayers()) {
        passes += player->seasonPassingMade;
        catches += player->seasonReceivingReceptions;
        passingYards += player->seasonPassingTotalYards;
        receivingYards += player->seasonReceivingYards;
    }
    EXPECT_GT(passes, 0);
    EXPECT_EQ(passes, catches);
    EXPECT_EQ(passingYards, receivingYards);
}

// Nobody is in two places, and every position has its players.
void ExpectSoundRosters(const FootballSeason& season) {
    std::set<std::string> seen;
    for (const auto& team : season.listTeams) {
        // insert() gives false for an id already seen, so a player listed twice, in one team or in
        // two, fails here.
        for (const auto& player : team->listPlayers) EXPECT_TRUE(seen.insert(player->id).second) << player->name;
        for (int position = 0; position < FootballPlayer::POSITION_CODE_COUNT; ++position) {
            const bool isFilled =
                FootballPlayer::IsUnusedPosition(position) || team->doesItHaveEnoughPlayersAtPosition(position);
            EXPECT_TRUE(isFilled) << team->city << " lacks position " << position;
        }
    }
}

TEST_F(FootballCareer, ThreeSeasonsOnRealFilesGoOnAcrossRestarts) {
    // A career that is loaded draws its challenges of the day first.
    PlayUntil([](const Season& season) { return season.currentDay == 1; });
    Restart();

    std::vector<std::string> champions;
    for (int year = 1; year <= 3; ++year) {
        SCOPED_TRACE("year " + std::to_string(year));
        PlayUntil([](const Season& season) { return !season.isPreseason && season.currentDay == 9; });
        RestartAndFindAllAsItWas();
        PlayUntil([](const Season& season) { return season.hasDraftedPlayers; });
        RestartAndFindAllAsItWas();

        // Stops just before the season is closed, while the standings, games and champion of this
        // year are still there to be checked.
        PlayUntil([this](const Season&) { return pilot->NextMove() == Move::CloseSeason; });
        EXPECT_EQ(League().currentDay, 19);
        EXPECT_FALSE(League().playoffsChampionTeamId.empty());
        ExpectBooksToAddUp(League());
        ExpectSoundRosters(League());
        champions.push_back(League().playoffsChampionTeamId);

        PlayUntil([](const Season& season) { return season.offseasonDay == 4; });
        RestartAndFindAllAsItWas();
    }

    const auto history = DataContainer::Instance().GetSeasonHistory<FootballHistory>();
    ASSERT_EQ(history.size(), champions.size());
    for (int i = 0; i < std::ssize(history); ++i) {
        EXPECT_EQ(history[i]->Year, i + 1);
        EXPECT_EQ(history[i]->ChampionId, champions[i]);
    }
    EXPECT_TRUE(test::TakeLoggedErrors().empty());
}

TEST_F(KilledFootballCareer, InADayOrTheYearsTurnCountsEverythingOnce) {
    PlayUntil([](const Season& season) { return season.currentDay == 5 && season.hasToFinishDay; });
    DieAtEachWriteOfNextMove([&] {
        PlayUntil([](const Season& season) { return season.currentDay == 6; });
        // Days count from 0, so by day 6 the games of days 0 to 5 are in the books: 6 results for
        // a team, and 7 would mean one counted twice.
        for (const auto& record : League().listTeamsStats) EXPECT_EQ(record->wins + record->loses, 6);
    });

    PlayUntil([this](const Season&) { return pilot->NextMove() == Move::CloseSeason; });
    const std::string championId = League().playoffsChampionTeamId;
    DieAtEachWriteOfNextMove([&] {
        // Death at an early write may leave the old season in place, and then its books must still
        // add up. After a later one the new season may have begun, and there are no finished books
        // to check.
        if (League().isSeasonComplete()) ExpectBooksToAddUp(League());
        PlayUntil([this](const Season&) { return pilot->NextMove() == Move::AdvanceOffseason; });
        EXPECT_EQ(Require(DataContainer::Instance().GetPlayer(), "coach").SeasonsCount, 2);
        EXPECT_EQ(DataContainer::Instance().GetSeasonHistory<FootballHistory>().size(), 1u);
        // The team is looked up by the id taken before the move, since the restarts replace the
        // season. The cup must appear once among its titles, however often the move was tried
        // again.
        const std::vector<int>& titles = League().getTeamById(championId)->listTeamTitles;
        EXPECT_EQ(std::ranges::count(titles, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), 1);
    });
}

TEST_F(FootballCareer, TheDraftGivesEveryTeamFourRookiesUnderContractOnce) {
    PlayUntil([](const Season& season) { return season.isDraftOpen(); });
    // Sizes are kept from before the draft, as the check is on the growth: a team of 50 must end
    // up with 54.
    std::map<std::string, std::size_t> rosters;
    for (const auto& team : League().listTeams) rosters[team->id] = team->listPlayers.size();

    FootballDraftDay::RunDraft(League());
    EXPECT_TRUE(League().hasDraftedPlayers);
    EXPECT_FALSE(DataContainer::Instance().GetDraftClass<FootballDraftClass>());
    for (const auto& team : League().listTeams) {
        EXPECT_EQ(team->listPlayers.size(), rosters[team->id] + 4) << team->city;
        const auto rookies = std::ranges::count_if(team->listPlayers, [](const auto& player) {
            return player->draftRound >= 1 && player->currentContract && player->currentContract->isMinorTeam;
        });
        EXPECT_EQ(rookies, 4) << team->city;
    }

    Restart();
    EXPECT_TRUE(League().hasDraftedPlayers);
    // Running the draft again after a restart must add nobody, so the first team still has its old
    // size plus 4.
    FootballDraftDay::RunDraft(League());
    EXPECT_EQ(League().listTeams.front()->listPlayers.size(), rosters[League().listTeams.front()->id] + 4);
}

TEST_F(FootballCareer, ASaveOfAnotherSportIsRefused) {
    PlayUntil([](const Season& season) { return season.currentDay == 2; });
    EXPECT_THAT([&] { Autopilot::Start(GameType::Basketball, saver); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("PREFS_SEASON cannot be read")));

    // The refused start must not have spoilt the save: the same files open again as football, on
    // day 2.
    Restart();
    EXPECT_EQ(League().currentDay, 2);
}

}  // namespace
}  // namespace torvek
