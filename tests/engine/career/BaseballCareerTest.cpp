/*
 * Lets the autopilot play two baseball seasons on real files, restarts it at several points, and
 * checks that the reloaded league and coach are the same and that the statistics agree with each
 * other. Each restart makes a new autopilot over the same saver, while the tests read the league
 * and the coach from the shared containers. The totals are checked just before a season is closed,
 * and the history of both seasons at the end. A second test signs legends into a league of either
 * gender.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/baseball/match/BaseballGameDay.h"
#include "engine/baseball/scouting/ScoutingEngine.h"
#include "engine/baseball/season/BaseballDataContainer.h"
#include "engine/baseball/season/BaseballSeason.h"
#include "engine/baseball/season/BaseballSeasonHistory.h"
#include "engine/career/TorvekEngine.h"
#include "engine/career/autopilot/Autopilot.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/PlayerProfile.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/util/Require.h"
#include "platform/serial/Serial.h"

namespace torvek {
namespace {

using Move = Autopilot::Move;

class BaseballCareer : public testing::Test {
protected:
    // Loading a slot draws its challenges, which a new career has not done yet: start from a loaded one.
    BaseballCareer() {
        Restart();
        // This step founds the career, which the second start then loads from its files.
        pilot->Step();
        Restart();
    }

    void Restart() { pilot = Autopilot::Start(GameType::Baseball, saver); }

    void PlayUntil(const std::function<bool(const BaseballSeason&)>& isReached) {
        // The cast is to a reference, so a season of another sport throws instead of passing a
        // null on to the condition.
        pilot->PlayUntil([&](const Season& season) { return isReached(dynamic_cast<const BaseballSeason&>(season)); });
    }

    void RestartAndFindAllAsItWas() {
        // Both texts are taken before the restart, since the containers answer with the reloaded
        // objects after it.
        const std::string season = serial::ToJson(BaseballDataContainer::Instance().GetSeason());
        const std::string coach = serial::ToJson(DataContainer::Instance().GetPlayer());
        Restart();
        // Compared as a plain truth value, so that a failure does not print two whole seasons.
        EXPECT_TRUE(serial::ToJson(BaseballDataContainer::Instance().GetSeason()) == season);
        EXPECT_EQ(serial::ToJson(DataContainer::Instance().GetPlayer()), coach);
    }

    static BaseballSeason& League() { return Require(BaseballDataContainer::Instance().GetSeason(), "season"); }

    std::shared_ptr<IDataSaver> saver = std::make_shared<DataSaver>();
    std::unique_ptr<Autopilot> pilot;
};

// Every event of a game is counted once for a batter and once for a pitcher, and every run once in a score.
void ExpectTotalsToAgree(BaseballSeason& season) {
    const auto batters = season.allListBatters();
    const auto pitchers = season.allListPitchers();
    // The member's type is left open because one of the counts belongs to BaseballPitcher and the
    // others to BaseballPlayer.
    const auto sum = [](const auto& players, auto member) {
        long total = 0;
        for (const auto& player : players) total += (*player).*member;
        return total;
    };
    EXPECT_EQ(sum(batters, &BaseballPlayer::seasonHits), sum(pitchers, &BaseballPlayer::seasonHits));
    EXPECT_EQ(sum(batters, &BaseballPlayer::seasonHomeruns), sum(pitchers, &BaseballPlayer::seasonHomeruns));
    EXPECT_EQ(sum(batters, &BaseballPlayer::seasonWalks), sum(pitchers, &BaseballPlayer::seasonWalks));
    EXPECT_EQ(sum(batters, &BaseballPlayer::seasonStrikeouts), sum(pitchers, &BaseballPlayer::seasonStrikeouts));
    // Pitchers keep earned and unearned runs apart, while batters have one count. If a game ends 5
    // to 3 with one unearned run, the batters hold 8 and the pitchers 7 and 1.
    const long runsAllowed =
        sum(pitchers, &BaseballPlayer::seasonRuns) + sum(pitchers, &BaseballPitcher::seasonNotEarnedRuns);
    EXPECT_EQ(sum(batters, &BaseballPlayer::seasonRuns), runsAllowed);

    long scored = 0;
    for (int day = 0; day < season.currentDay; ++day) {
        for (const auto& game : Require(season.getGameDay(day), "game day").listGameScores) {
            scored += game->homeTeamScore + game->visitorTeamScore;
        }
    }
    EXPECT_EQ(scored, runsAllowed);

    int wins = 0, losses = 0;
    for (const auto& record : season.ListTeamsStats) {
        wins += record->wins;
        losses += record->loses;
    }
    // Fifteen games a day give fifteen wins and as many losses, so 10 days would make 150 of each.
    // Playoff games must not be in these records, or the sum would be higher.
    EXPECT_EQ(wins, 15 * season.daysInSeason());
    EXPECT_EQ(losses, wins);
}

void ExpectSoundRosters(const BaseballSeason& season) {
    std::set<std::string> seen;
    for (const auto& team : season.ListTeams) {
        // Nine batters fill a batting order, and without a starter nobody could open a game.
        EXPECT_GE(team->listBatters.size(), 9u) << team->city;
        EXPECT_GE(team->ListStarters().size(), 1u) << team->city;
        for (const auto& player : team->Roster()) {
            // The insertion fails for an id that was seen before, in this team or an earlier one,
            // and the message then names the player.
            EXPECT_TRUE(seen.insert(player->id).second) << player->name;
            EXPECT_EQ(player->Gender, season.LeagueGender()) << player->name;
        }
    }
}

TEST_F(BaseballCareer, TwoSeasonsOnRealFilesAddUpAcrossRestarts) {
    std::vector<std::string> champions;
    for (int year = 1; year <= 2; ++year) {
        SCOPED_TRACE("year " + std::to_string(year));
        // The preseason counts its days in the same field, so the day alone would not tell which
        // part of the year was reached.
        PlayUntil([](const BaseballSeason& season) { return !season.isPreseason && season.currentDay == 50; });
        RestartAndFindAllAsItWas();

        // Stops while closing the season is still the next move, so that the checks below see the
        // finished season and not the one that follows.
        PlayUntil([&](const BaseballSeason&) { return pilot->NextMove() == Move::CloseSeason; });
        EXPECT_TRUE(League().hasDraftedPlayers);
        ExpectTotalsToAgree(League());
        ExpectSoundRosters(League());
        // Noted now, to be compared with the history once both seasons are closed.
        champions.push_back(League().playoffsChampionTeamId);

        // A restart in the middle of the offseason, when the year is closed and the next has not
        // begun.
        PlayUntil([](const BaseballSeason& season) { return season.offseasonDay == 4; });
        RestartAndFindAllAsItWas();
        PlayUntil([](const BaseballSeason& season) { return season.isPreseason && season.currentDay == 1; });
        EXPECT_TRUE(League().hasPickedInternationalProspect);
        RestartAndFindAllAsItWas();
    }

    const auto history = DataContainer::Instance().GetSeasonHistory<BaseballSeasonHistory>();
    ASSERT_EQ(history.size(), champions.size());
    for (int i = 0; i < std::ssize(history); ++i) {
        // The history runs from the oldest season on, and years count from 1, so the entry at
        // index 0 is year 1.
        EXPECT_EQ(history[i]->Year, i + 1);
        EXPECT_EQ(history[i]->ChampionId, champions[i]);
        EXPECT_FALSE(history[i]->HomerunsChampionAndTeamId.Item1.empty());
        EXPECT_FALSE(history[i]->EraChampionAndTeamId.Item2.empty());
    }
    // The scouts abroad worked through the summer and kept their records in the slot.
    ScoutingEngine::GetInstance().RestartGame();
    const auto& scouts = ScoutingEngine::GetInstance().GetListScouts();
    // No list and an empty list are different answers, and both are ruled out. This one comes
    // first and ends the test, because the next line reads the list.
    ASSERT_TRUE(scouts.has_value());
    EXPECT_FALSE(scouts->empty());
}

// The legends' table holds men; a women's league signs them as women, a men's league as men.
TEST_F(BaseballCareer, ALegendPlaysInTheLeaguesGender) {
    auto& club = *League().ListTeams.front();
    for (const bool isWomenLeague : {true, false}) {
        // Switched on the live league, so one career serves for both genders. The four legends all
        // join the same club, one after another.
        League().IsWomenLeague = isWomenLeague;
        for (const bool mustBePitcher : {true, false}) {
            const auto legend = TorvekEngine::AddLegendaryPlayerToTeam(club, mustBePitcher, mustBePitcher ? "" : "C");
            ASSERT_TRUE(legend);
            EXPECT_EQ(legend->Gender, League().LeagueGender()) << legend->name;
        }
    }
}

}  // namespace
}  // namespace torvek
