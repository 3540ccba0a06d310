/*
 * Covers the football season as a whole: a new league and its calendar, storing and reading it
 * back, the trade window, the playoffs, titles, the hall of fame and training. SetRecords and
 * IdsOfConference both go through the teams in league order, so a test can hand out records by
 * place and name the expected teams by the same index. The playoff test advances the day itself
 * and then calls the engine, which adds the next round. Other tests set the season's fields by
 * hand to reach a state without playing up to it.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/model/Rosters.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/playoffs/FootballPlayoffsEngine.h"
#include "platform/MainLoop.h"
#include "platform/serial/Serial.h"
#include "tests/support/Fixtures.h"
#include "tests/support/football/League.h"

namespace torvek {
namespace {

using test::FootballLeague;

// Gives each conference's teams, in league order, these records; the rest go 8-8.
void SetRecords(FootballSeason& season, const std::map<int, std::vector<int>>& winsByConference) {
    std::map<int, std::size_t> placed;
    for (const auto& team : season.listTeams) {
        // Throws if a conference has no entry, so callers list both, with an empty list where
        // everyone should go 8-8.
        const std::vector<int>& wins = winsByConference.at(team->conference);
        // A conference seen for the first time starts at place 0. The count then goes up for the
        // next team of that conference.
        const std::size_t place = placed[team->conference]++;
        SportsTeamStats& record = *season.getTeamStatsById(team->id);
        // With {12, 11, 11, 9} the fourth team goes 9-7 and the fifth 8-8. The losses always fill
        // the record up to a full season.
        record.wins = place < wins.size() ? wins[place] : 8;
        record.loses = FootballGameConsts::SEASON_LENGTH - record.wins;
    }
}

std::vector<std::string> IdsOfConference(const FootballSeason& season, int conference) {
    std::vector<std::string> ids;
    for (const auto& team : season.listTeams) {
        if (team->conference == conference) ids.push_back(team->id);
    }
    return ids;
}

TEST(NewFootballLeague, HasTwoConferencesOfFifteenWhoAllPlayEveryDay) {
    // The coach's team may start in either conference. The split has to stay at fifteen each, and
    // that team has to stay first in the list.
    for (const int conference : {0, 1}) {
        FootballLeague league({.conference = conference});
        FootballSeason& season = *league.season;

        std::map<int, int> conferences;
        std::set<std::string> cities;
        for (const auto& team : season.listTeams) {
            ++conferences[team->conference];
            cities.insert(team->city);
            // std::ssize gives a signed size, which avoids comparing signed with unsigned.
            EXPECT_GE(std::ssize(team->listPlayers), FootballGameConsts::MIN_PLAYERS_COUNT);
        }
        EXPECT_EQ(season.listTeams.front(), league.coachTeam);
        EXPECT_EQ(conferences, (std::map<int, int>{{0, 15}, {1, 15}}));
        EXPECT_EQ(cities.size(), 30u);
        for (const auto& player : season.freeAgentsTeam->listPlayers) ASSERT_FALSE(player->currentContract);
        // The pool is kept apart from the league's teams, so a search by id must not find it.
        EXPECT_FALSE(season.getTeamById(season.freeAgentsTeam->id));

        ASSERT_EQ(season.listGamedaysIds.size(), 16u);
        for (int day = 0; day < 16; ++day) {
            const auto gameDay = season.getGameDay(day);
            std::set<std::string> playing;
            // Both ids go into the set as a list of two. Fifteen games with 30 different ids mean
            // that each team plays exactly once that day.
            for (const auto& game : gameDay->listGameScores) playing.insert({game->homeTeamId, game->visitorTeamId});
            ASSERT_EQ(gameDay->listGameScores.size(), 15u);
            ASSERT_EQ(playing.size(), 30u) << "day " << day;
        }
        // A day beyond the schedule gives null instead of throwing, and before any day is played
        // there is no last one.
        EXPECT_FALSE(season.getGameDay(16));
        EXPECT_FALSE(season.GetLastGameDay());
    }
}

TEST(NewFootballLeague, IsReadAgainFromTheStoreWithItsDaysAndIds) {
    FootballLeague league;
    // Copied before Reload, which puts a new season in place of this one.
    const std::vector<std::string> ids = league.season->GetListTeamIds();
    const std::string firstDayId = league.season->listGamedaysIds.at(0);
    const std::string firstGameId = league.season->getGameDay(0)->listGameScores.at(0)->id;

    league.Reload();
    ASSERT_NE(league.season, nullptr);
    EXPECT_EQ(league.season->GetListTeamIds(), ids);
    EXPECT_EQ(league.season->getGameDay(0)->id, firstDayId);
    EXPECT_EQ(league.season->getGameDay(0)->listGameScores.at(0)->id, firstGameId);
    // Compares pointers: the coach's team must be the very object in the league's list after
    // reading, or changes to one would miss the other.
    EXPECT_EQ(league.season->listTeams.front(), league.coachTeam);
}

TEST(FootballStore, SkipsADayThatIsMissingAndResumesAGameOnTheLeaguesTeams) {
    FootballLeague league;
    DataContainer::Instance().deleteGameDay(league.season->listGamedaysIds.at(3));
    league.Reload();
    EXPECT_FALSE(league.season->getGameDay(3));
    // The id of the missing day is still in the season's list. Saving must pass over it and not
    // write an empty day in its place.
    league.store.SaveSeason(true);
    EXPECT_FALSE(DataContainer::Instance().getGameDay<FootballGameDay>(league.season->listGamedaysIds.at(3)));

    const auto scheduled = league.season->getTodayTeamGameScore(league.coachTeam->id);
    // Deep copies make the game start out on teams that are not the league's objects. The resumed
    // game must point to the league's own again, or its results would go to strays.
    const auto home = serial::DeepCopy(league.season->getTeamById(scheduled->homeTeamId));
    const auto visitor = serial::DeepCopy(league.season->getTeamById(scheduled->visitorTeamId));
    league.store.SaveCurrentGame(std::make_shared<FootballGame>(home, visitor));
    MainLoop::Settle();
    league.Reload();
    const auto resumed = league.store.GetCurrentGame();
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->homeTeam, league.season->getTeamById(scheduled->homeTeamId));

    // Saving null removes the stored game, so the next reload must find none.
    league.store.SaveCurrentGame(nullptr);
    MainLoop::Settle();
    league.Reload();
    EXPECT_FALSE(league.store.GetCurrentGame());
}

TEST(FootballGenerator, DrawsOnlyPositionsThatAreUsedAndGivesRookiesAPotential) {
    test::football::UseFootball();
    DataContainer::Instance().getListLastNames();
    std::set<int> positions;
    for (const auto& player : FootballGenerator::generateListPlayers(400, SportsPlayer::PLAYER_LEVEL_ROOKIE)) {
        positions.insert(player->playerPosition);
        EXPECT_GT(player->potential, 0);
    }
    EXPECT_FALSE(positions.contains(8));
    EXPECT_FALSE(positions.contains(9));
    // Seventeen codes less the unused 8 and 9 leave 15, and 400 draws must bring up every one of
    // them.
    EXPECT_EQ(positions.size(), 15u);
}

TEST(FootballCalendar, OpensTradesAndEndsTheSeasonOnItsDays) {
    FootballSeason season;
    struct Case {
        int day;
        bool isOffseason;
        int offseasonDay;
        bool areTradesOpen;
    };
    // The rows stand on both sides of each limit: in the season trades are open on day 7 and
    // closed on day 8, in the offseason closed on day 3 and open again on day 4.
    for (const Case& when : {Case{7, false, 0, true}, {8, false, 0, false}, {0, true, 3, false}, {0, true, 4, true}}) {
        season.currentDay = when.day;
        season.isOffseason = when.isOffseason;
        season.offseasonDay = when.offseasonDay;
        EXPECT_EQ(season.areTradesOpen(), when.areTradesOpen) << when.day << " " << when.offseasonDay;
    }

    season.isOffseason = false;
    season.currentDay = 16;
    EXPECT_FALSE(season.isSeasonComplete());
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    // Neither the playoffs nor the late day is enough. Only the finished flag completes the
    // season.
    season.currentDay = 19;
    EXPECT_FALSE(season.isSeasonComplete());
    season.arePlayoffsFinished = true;
    EXPECT_TRUE(season.isSeasonComplete());
}

TEST(FootballHallOfFame, TakesTitlesWhateverTheRatingOrAGreatLongCareer) {
    const FootballSeason season;
    struct Case {
        std::vector<int> titles;
        int games;
        int level;
        bool isWorthy;
    };
    const int star = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    const std::vector<int> fiveAllStars(5, FootballPlayer::TITLE_PLAYER_ALL_STAR);
    const std::vector<int> fourAllStars(4, FootballPlayer::TITLE_PLAYER_ALL_STAR);
    const std::vector<int> twoMvps(2, FootballPlayer::TITLE_PLAYER_MVP);
    // Titles alone are enough from five all-star titles or two MVPs. Without titles the player
    // needs all-star level and more than 75 games: 76 pass, 75 do not, and 76 at normal level do
    // not either.
    for (const Case& career : {Case{fiveAllStars, 0, 0, true},
                               {fourAllStars, 0, 0, false},
                               {twoMvps, 0, 0, true},
                               {{FootballPlayer::TITLE_PLAYER_MVP}, 0, 0, false},
                               {{}, 76, star, true},
                               {{}, 75, star, false},
                               {{}, 76, SportsPlayer::PLAYER_LEVEL_NORMAL, false}}) {
        const auto player = test::football::RatedLineman(FootballPlayer::POSITION_CENTER, 92);
        player->listTitles = career.titles;
        player->initialGames = career.games;
        player->playerLevel = career.level;
        EXPECT_EQ(season.IsPlayerWorthyOfTheHall(*player), career.isWorthy) << career.games;
    }
    // Games and level are ample here, so the rating of 90 is what keeps him out, where 92 was
    // enough above.
    const auto weak = test::football::RatedLineman(FootballPlayer::POSITION_CENTER, 90);
    weak->initialGames = 200;
    weak->playerLevel = star;
    EXPECT_FALSE(season.IsPlayerWorthyOfTheHall(*weak));
}

TEST(FootballPlayoffs, SeedFourOfEachConferenceAndPlayThreeSingleGameRounds) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    // The best of conference 0 come first, those of conference 1 sit at places 2 to 5, so league
    // order alone cannot produce the right seeds.
    SetRecords(season, {{0, {12, 11, 11, 9}}, {1, {3, 4, 14, 13, 10, 10}}});
    const std::vector<std::string> west = IdsOfConference(season, 0);
    const std::vector<std::string> east = IdsOfConference(season, 1);
    season.currentDay = 16;

    season.startPlayoffs();
    // In each conference the first seed meets the fourth and the second meets the third. Teams
    // with equal wins keep league order: west[1] goes before west[2], both with 11, and east[4]
    // before east[5], both with 10.
    EXPECT_EQ(season.listPlayoffsTeamIds,
              (std::vector<std::string>{west[0], west[3], west[1], west[2], east[2], east[5], east[3], east[4]}));
    EXPECT_EQ(season.listGamedaysIds.size(), 17u);
    EXPECT_EQ(season.CurrentPlayoffsStep, FootballSeason::PlayoffsStep::FirstRound);
    // The fewest wins pick first.
    EXPECT_EQ(season.getTeamById(east[0])->draftOrder, 0);

    std::set<std::string> winners;
    for (int round = 0; round < 3; ++round) {
        ASSERT_FALSE(season.arePlayoffsFinished);
        // Held on to before the day moves on, as the winners are read from this same game day
        // after it has been played.
        const auto today = season.GetCurrentGameDay();
        // Shifting 4 right by the round gives 4, 2 and 1 games.
        ASSERT_EQ(today->listGameScores.size(), std::size_t{4} >> round);
        league.PlayToday();
        winners.clear();
        for (const auto& game : today->listGameScores) winners.insert(game->getWinnerTeamId());

        // The day has to move first: the check then adds the next round's game day, which the
        // following pass reads as the current one.
        ++season.currentDay;
        FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
        if (round == 0) {
            const auto& second = season.listPlayoffsSecondRoundTeamIds;
            // Compared as sets, because the second round is listed by pairing and not in the order
            // of the games won.
            EXPECT_EQ(std::set<std::string>(second.begin(), second.end()), winners);
            for (const std::string& id : season.listPlayoffsTeamIds) {
                // The counters must be at 0 after the first round, so that its results do not
                // carry over into the second.
                EXPECT_EQ(season.getTeamStatsById(id)->playoffsWins, 0);
                EXPECT_EQ(season.getTeamStatsById(id)->playoffsLoses, 0);
            }
        }
    }
    EXPECT_TRUE(season.arePlayoffsFinished);
    EXPECT_EQ(season.CurrentPlayoffsStep, FootballSeason::PlayoffsStep::Finished);
    // A different member from the one checked just above: the names differ only in the case of the
    // first letter. This one is a number and stands at 4 after three rounds.
    EXPECT_EQ(season.currentPlayoffsStep, 4);
    EXPECT_TRUE(winners.contains(season.playoffsChampionTeamId));
    EXPECT_EQ(season.listGamedaysIds.size(), 19u);
    EXPECT_TRUE(season.isSeasonComplete());

    // The title run adds 225 to 50 a win, so a champion with 12 wins would score 600 + 225 = 825.
    EXPECT_EQ(season.GetSeasonScore(season.playoffsChampionTeamId),
              season.getTeamStatsById(season.playoffsChampionTeamId)->wins * 50 + 50 + 75 + 100);
}

TEST(FootballTitles, TheThirdCupBringsTheLastAwardAndTheCupMoney) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    FootballTeam& coach = *league.coachTeam;
    // With everyone at 8-8 no record stands out, and the titles come from the champion and playoff
    // fields set below.
    SetRecords(season, {{0, {}}, {1, {}}});
    season.listPlayoffsTeamIds = {coach.id};
    season.playoffsChampionTeamId = coach.id;

    struct Year {
        std::vector<int> newAwards;
        double money;
    };
    const int cup = SportsTeam::AWARD_BASEBALL_CUP_CHAMPION;
    // The years pile up on one team. The second cup adds one award and the third another, along
    // with 1 more in money; the fourth brings just the cup, so neither award is given twice.
    for (const Year& year : {Year{{cup}, 0.5},
                             {{SportsTeam::AWARD_ULVIK_AWARD, cup}, 0.5},
                             {{SportsTeam::AWARD_OSTRAND_AWARD, cup}, 1.5},
                             {{cup}, 0.5}}) {
        const std::vector<int> before = coach.listTeamTitles;
        const double money = coach.TeamMoney();
        season.addTeamTitlesAtSeasonEnd(coach, *league.postman);
        // New titles are appended, so whatever lies beyond the old length was added this year.
        std::vector<int> added(coach.listTeamTitles.begin() + std::ssize(before), coach.listTeamTitles.end());
        // The conference title is not what this test is about, so it is taken out before
        // comparing.
        std::erase(added, SportsTeam::AWARD_CONFERENCE_CHAMPION);
        EXPECT_EQ(added, year.newAwards);
        EXPECT_DOUBLE_EQ(coach.TeamMoney() - money, year.money);
    }
}

TEST(FootballPlayoffs, CannotBeSeededWithoutFourTeamsInAConference) {
    FootballLeague league;
    // Conference 1 is left with no teams at all. Seeding must stop with an exception and not build
    // a bracket from one conference.
    std::erase_if(league.season->listTeams, [](const auto& team) { return team->conference == 1; });
    EXPECT_THROW(FootballPlayoffsEngine::StartPlayoffs(*league.season), std::runtime_error);
}

TEST(FootballTraining, EachOtherTeamTrainsItsBestPlayerStillBelowTheCap) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    FootballTeam& capped = *season.listTeams.at(1);
    // Everyone on this team is at the cap of 5, so it has nobody left to train and its players
    // must stay as they are.
    for (const auto& player : capped.listPlayers) player->TrainingBonus = 5;
    FootballTeam& other = *season.listTeams.at(2);
    other.TrainingPoints = 1000;
    // Picked before the training, which can change the ratings that decide who is best.
    const auto best = Rosters::BestRated(other.listPlayers);
    league.coachTeam->TrainingPoints = 1000;

    // The coach trains one chosen player, and the same call makes the other teams train theirs,
    // which is why the best player of the other team also gains a point.
    season.TrainPlayer(*league.coachTeam->listPlayers.at(0), *league.coachTeam);
    EXPECT_EQ(league.coachTeam->listPlayers.at(0)->TrainingBonus, 1);
    EXPECT_EQ(best->TrainingBonus, 1);
    for (const auto& player : capped.listPlayers) EXPECT_EQ(player->TrainingBonus, 5);
}

}  // namespace
}  // namespace torvek
