#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/util/Require.h"
#include "engine/football/history/FootballHistory.h"
#include "engine/football/match/FootballGameDay.h"
#include "engine/football/season/FootballDataContainer.h"
#include "engine/football/season/FootballSeason.h"
#include "platform/serial/Serial.h"
#include "tests/support/Fixtures.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

class FootballCareer : public testing::Test {
protected:
    FootballCareer() { Restart(); }

    // Forgets everything that was not saved.
    void Restart() { pilot = Autopilot::Start(GameType::Football, saver); }

    void PlayUntil(const std::function<bool(const Season&)>& isReached) { pilot->PlayUntil(isReached); }

    FootballSeason& League() const { return Require(FootballDataContainer::Instance().GetSeason(), "season"); }

    void RestartAndFindAllAsItWas() {
        const std::string season = serial::ToJson(FootballDataContainer::Instance().GetSeason());
        const std::string coach = serial::ToJson(DataContainer::Instance().GetPlayer());
        Restart();
        EXPECT_TRUE(serial::ToJson(FootballDataContainer::Instance().GetSeason()) == season);
        EXPECT_EQ(serial::ToJson(DataContainer::Instance().GetPlayer()), coach);
    }

    std::shared_ptr<IDataSaver> saver = std::make_shared<DataSaver>();
    std::unique_ptr<Autopilot> pilot;
};

// The standings agree with the stored games of the regular season, and every pass thrown was caught by somebody.
void ExpectBooksToAddUp(FootballSeason& season) {
    std::map<std::string, int> wins;
    for (int day = 0; day < season.daysInSeason(); ++day) {
        for (const auto& game : season.getGameDay(day)->listGameScores) {
            ASSERT_TRUE(game->hasBeenPlayed());
            ++wins[game->getWinnerTeamId()];
        }
    }
    for (const auto& record : season.listTeamsStats) {
        EXPECT_EQ(record->wins, wins[record->teamId]);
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

TEST_F(FootballCareer, ASaveOfAnotherSportIsRefused) {
    PlayUntil([](const Season& season) { return season.currentDay == 2; });
    const auto basketball = Autopilot::Start(GameType::Basketball, saver);
    EXPECT_THROW(basketball->NextMove(), std::bad_cast);
    EXPECT_FALSE(test::TakeLoggedErrors().empty()) << "the mending of interrupted saves meets it first";

    Restart();
    EXPECT_EQ(League().currentDay, 2);
}

}  // namespace
}  // namespace torvek
