/*
 * Plays whole stretches of a season through the test league and watches what comes out: the
 * schedule, the mails and votes by day, the playoffs, rivals, gifts of players and the state after
 * a reload. Diary, VoteDiary and WatchedStory replace the silent postman, persona and story, and
 * record or steer what the season does when a day ends. Tests that need a certain situation set
 * days, scores or records by hand before they finish the day. The store tests reload the league
 * midway and check that no game is lost or counted twice.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/baseball/roster/BaseballMinorTeam.h"
#include "engine/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/core/util/ListExtensions.h"
#include "tests/support/Fixtures.h"
#include "tests/support/baseball/League.h"

namespace torvek {
namespace {

using ListExtensions::Contains;
using ListExtensions::SumBy;
using test::BaseballLeague;
using Days = std::vector<int>;

// Notes on which days the calendar's mails come.
struct Diary : test::SilentBaseballPostman {
    // The day is read from the season in the global data container at the moment the mail comes.
    // Days are added in the order of arrival, so a mail sent twice on one day shows up as a
    // repeated number.
    void Note(const std::string& mail) {
        days[mail].push_back(BaseballDataContainer::Instance().GetSeason()->currentDay);
    }

    void sendPowerRankingsMessage(const RefList<SportsTeam>&, const std::string&) override { Note("rankings"); }
    void sendDraftBeginningMessage(const SportsTeam&) override { Note("draft"); }
    void sendTradeDeadlineMessages(const SportsTeam&) override { Note("deadline"); }
    void SendUniversitiesNudgeMessage() override { Note("colleges"); }
    void sendPlayoffsMessage() override { Note("playoffs"); }
    void sendMinorTeamReportMessage(const SportsTeam&, const MinorTeam&) override { Note("affiliate"); }
    void SendAllStarPreview(std::vector<TeamAndPlayer>& batters, std::vector<TeamAndPlayer>& pitchers) override {
        // A preview that lacks batters or pitchers goes unrecorded, so the expected day also
        // proves that both lists were filled.
        if (!batters.empty() && !pitchers.empty()) Note("preview");
    }
    void sendLegendsContestMessage(const std::string&) override { Note("all-stars"); }

    std::map<std::string, Days> days;
};

// And on which days the feed hears of the votes.
struct VoteDiary : test::SilentBaseballPersona {
    void AddPlayersOfTheWeekMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                    IPostmanEngine&) override {
        diary->Note("week");
    }
    void AddPlayersOfTheMonthMessage(const IStringProvider&, const TeamAndPlayer&, const TeamAndPlayer&,
                                     IPostmanEngine&) override {
        diary->Note("month");
    }

    // Shared with the postman, so that votes and mails end up in one map. It must be set before
    // the first vote, since the methods use it unchecked.
    std::shared_ptr<Diary> diary;
};

// Counts the rivals the season asks for, and its answer at the end of a day decides whether the
// coach is given a player.
struct WatchedStory : test::SilentNeverending {
    void createNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override { ++rivals; }
    bool onSeasonDayPassed(PlayerProfile&, SportsTeam&, SportsTeam*, int, bool, IPostmanEngine&) override {
        return isGenerous;
    }

    int rivals = 0;
    bool isGenerous = false;
};

TEST(NewBaseballLeague, HasThreeConferencesOfTenWhoseDaysComeInPairs) {
    BaseballLeague league;
    BaseballSeason& season = *league.season;

    std::map<int, int> conferences;
    std::set<std::string> cities;
    for (const auto& team : season.ListTeams) {
        ++conferences[team->conference];
        cities.insert(team->city);
    }
    EXPECT_EQ(season.ListTeams.front(), league.coachTeam);
    EXPECT_EQ(conferences, (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}}));
    EXPECT_EQ(cities.size(), 30u);
    for (const auto& player : season.GetAllListPlayers()) ASSERT_EQ(player->Gender, SportsPlayer::GENDER_MALE);
    for (const auto& player : season.freeAgentsTeam->Roster()) ASSERT_FALSE(player->currentContract);
    // The free agents have a team object of their own, but a search among the league's teams must
    // not find it.
    EXPECT_FALSE(season.getTeamById(season.freeAgentsTeam->id));

    // Days 0 and 1 have the same pairings at the same homes, as do 2 and 3 and so on, but each
    // game has its own id.
    for (int day = 0; day < 82; day += 2) {
        const GameScoreList first = season.GamesOfDay(day);
        const GameScoreList second = season.GamesOfDay(day + 1);
        std::set<std::string> playing;
        for (std::size_t i = 0; i < first.size(); ++i) {
            playing.insert({first[i]->homeTeamId, first[i]->visitorTeamId});
            EXPECT_NE(first[i]->id, second.at(i)->id);
            EXPECT_EQ(first[i]->homeTeamId, second[i]->homeTeamId);
            EXPECT_EQ(first[i]->visitorTeamId, second[i]->visitorTeamId);
        }
        // Thirty different ids mean that no team sits the day out.
        ASSERT_EQ(playing.size(), 30u) << "day " << day;
    }
    // The valid days run from 0 to 81, and a day on either side gives an empty result.
    EXPECT_FALSE(season.getGameDay(-1));
    EXPECT_FALSE(season.getGameDay(82));

    const auto pitchers = BaseballGenerator::generateListPitchers(10, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    // Of ten pitchers the first seven are relievers and the last three are starters.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(pitchers.at(i)->isStarter, i >= 7);
}

TEST(BaseballYear, SendsItsMailsOnTimeAndEndsWithAChampionOfFourRounds) {
    const auto diary = std::make_shared<Diary>();
    const auto votes = std::make_shared<VoteDiary>();
    votes->diary = diary;
    BaseballLeague league({.postman = diary, .persona = votes});
    BaseballSeason& season = *league.season;
    league.PlayDays(82);

    // The votes are held on the day that begins; the all-star day has no weekly one.
    EXPECT_EQ(diary->days["week"], (Days{5, 10, 15, 25, 30, 35, 45, 50, 55, 65, 70, 75}));
    // Days 20 and 60 are missing from the weekly list above because the monthly vote takes their
    // place.
    EXPECT_EQ(diary->days["month"], (Days{20, 60}));
    EXPECT_EQ(diary->days["all-stars"], Days{40});
    EXPECT_EQ(diary->days["preview"], Days{30});

    EXPECT_EQ(diary->days["rankings"], (Days{7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77}));
    EXPECT_EQ(diary->days["draft"], Days{20});
    EXPECT_EQ(diary->days["deadline"], Days{43});
    EXPECT_EQ(diary->days["colleges"], Days{72});
    // Day 81 is the last of the regular season, as days count from 0.
    EXPECT_EQ(diary->days["playoffs"], Days{81});
    EXPECT_EQ(diary->days["affiliate"], Days{82});
    ASSERT_TRUE(season.isInPlayoffs());
    // Day 82 is the wildcard day: four teams play two games for the last two places.
    EXPECT_EQ(season.GamesOfDay(82).size(), 2u);

    league.FinishDay();
    // The six direct teams and the two wildcard winners make eight.
    ASSERT_EQ(season.listPlayoffsTeamIds.size(), 8u);
    for (const auto& game : season.GamesOfDay(82)) {
        EXPECT_TRUE(Contains(season.listPlayoffsTeamIds, game->getWinnerTeamId()));
        EXPECT_FALSE(Contains(season.listPlayoffsTeamIds, game->getLoserTeamId()));
    }

    // The three rounds can last at most 5, 7 and 7 days. The bound keeps the loop from running
    // forever if the season never completes, which the assertion after it then reports.
    for (int day = 0; day < 5 + 7 + 7 && !season.isSeasonComplete(); ++day) league.FinishDay();
    ASSERT_TRUE(season.isSeasonComplete());
    EXPECT_EQ(season.CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::Finished);
    int championWins = 0;
    // Counting starts at day 83 to leave out the wildcard game, which a champion may or may not
    // have played.
    for (int day = 83; day < season.currentDay; ++day) {
        championWins += SumBy(season.GamesOfDay(day), [&](const auto& game) {
            return game->getWinnerTeamId() == season.playoffsChampionTeamId;
        });
    }
    // Three wins take the first round and four each of the other two, so 11 in all.
    EXPECT_EQ(championWins, 3 + 4 + 4);
    // Playoff games must not enter the regular records, which stay at 82 games.
    for (const auto& record : season.ListTeamsStats) EXPECT_EQ(record->wins + record->loses, 82);
}

TEST(BaseballPlayoffs, TakeTwoOfEachConferenceAndTheNextFourByWins) {
    BaseballLeague league;
    BaseballSeason& season = *league.season;
    std::map<int, int> placed;
    std::set<std::string> direct, wildcards;
    for (const auto& team : season.ListTeams) {
        // The west is so strong that it has all the wildcards; the others' ties go by league order.
        const int place = placed[team->conference]++;
        const bool isWest = team->conference == SportsTeam::CONFERENCE_WEST;
        SportsTeamStats& record = *season.getTeamStatsById(team->id);
        // The west's teams have 70, 69, 68 wins and so on down to 61, so even its last is ahead of
        // the 30 of the others. Its third to sixth, with 68 to 65, are therefore the four
        // wildcards.
        record.wins = isWest ? 70 - place : 30;
        record.loses = 82 - record.wins;
        if (place < 2) direct.insert(team->id);
        if (isWest && place >= 2 && place < 6) wildcards.insert(team->id);
    }

    season.startPlayoffs();
    const auto asSet = [](const auto& ids) { return std::set<std::string>(ids.begin(), ids.end()); };
    EXPECT_EQ(asSet(season.listPlayoffsTeamIds), direct);
    EXPECT_EQ(asSet(season.listPlayoffsWildcardTeamIds), wildcards);

    // With a conference gone its two direct places cannot be filled, and the start must throw
    // instead of going on with fewer teams.
    std::erase_if(season.ListTeams,
                  [](const auto& team) { return team->conference == SportsTeam::CONFERENCE_CENTRAL; });
    EXPECT_THROW(BaseballPlayoffsEngine::StartPlayoffs(season), std::runtime_error);
}

TEST(BaseballDay, MakesARivalOfADefeatByAShrinkingMargin) {
    const auto story = std::make_shared<WatchedStory>();
    BaseballLeague league({.story = story});
    struct Case {
        int day, margin, rivals;
    };
    // A defeat by 9 on day 3 makes no rival, nor does one by 3 on day 12, but 4 runs on day 13 do.
    // One run is too little on day 39 and enough on day 40.
    for (const Case& defeat : {Case{3, 9, 0}, {12, 3, 0}, {13, 4, 1}, {39, 1, 0}, {40, 1, 1}}) {
        // The day has to be set first, because the game fetched next is the one of the current
        // day.
        league.season->currentDay = defeat.day;
        const auto game = league.season->getTodayTeamGameScore(league.coachTeam->id);
        (game->homeTeamId == league.coachTeam->id ? game->visitorTeamScore : game->homeTeamScore) = defeat.margin;
        // One story serves all the cases, so its count starts from zero for each.
        story->rivals = 0;
        league.FinishDay();
        EXPECT_EQ(story->rivals, defeat.rivals) << "day " << defeat.day;
    }
}

TEST(BaseballDay, RewardsTheCoachWithCopiesOfTheSpecialPlayers) {
    const auto story = std::make_shared<WatchedStory>();
    story->isGenerous = true;
    BaseballLeague league({.story = story, .isWomenLeague = true});
    const std::size_t before = league.coachTeam->Roster().size();
    league.PlayDays(30);

    std::set<std::string> ids;
    for (const auto& player : league.coachTeam->Roster()) {
        ids.insert(player->id);
        EXPECT_EQ(player->Gender, SportsPlayer::GENDER_FEMALE);
    }
    // One player comes each day for 30 days. The set would merge equal ids, so the sum holds only
    // if each copy has an id of its own.
    EXPECT_EQ(ids.size(), before + 30);
    // The originals stay in the store with their own ids, and the games played by the copies must
    // not be counted on them.
    for (const auto& batter : league.store.getExistingBatters().at(SportsTeam::SPECIAL_TEAM_NAME)) {
        EXPECT_FALSE(ids.contains(batter->id));
        EXPECT_EQ(batter->seasonGames, 0);
    }
}

TEST(BaseballDay, GoesOnForATeamWithoutPlayersAndAfterAFailedMail) {
    // The rankings mail is due on day 7, so eight days of play meet this exception once.
    struct BrokenInbox : test::SilentBaseballPostman {
        void sendPowerRankingsMessage(const RefList<SportsTeam>&, const std::string&) override {
            throw std::runtime_error("no ink");
        }
    };
    BaseballLeague league({.postman = std::make_shared<BrokenInbox>()});
    // An empty roster must not stop the days: the coach's team still gets a win or a loss for each
    // of the eight.
    league.coachTeam->UpdatePlayers({}, {});
    league.PlayDays(8);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
    EXPECT_EQ(league.season->currentDay, 8);
    EXPECT_EQ(league.coachTeam->overallWins + league.coachTeam->overallLosses, 8);
}

TEST(BaseballStore, ResumesASavedGameOnTheLeaguesOwnTeamsAndCountsItOnce) {
    BaseballLeague league;
    const auto started = league.StartCoachGame();
    while (started->currentInning < 5) started->playNextPitch(nullptr, nullptr);
    // The unfinished game has already added to the season's at-bats, so this sum is the mark for
    // what the reload must bring back.
    const int atBats = SumBy(league.coachTeam->listBatters, &BaseballBatter::seasonAtBat);
    league.store.SaveCurrentGame(started);
    // Pending work has to be done before the reload, which reads the saved game.
    MainLoop::Settle();
    league.Reload();

    const auto game = league.store.GetCurrentGame();
    ASSERT_TRUE(game);
    // The addresses are compared, not the ids: a resumed game that held a copy of the team would
    // add its statistics to the wrong players.
    EXPECT_EQ(&game->getPlayerTeam(league.coachTeam->id), league.coachTeam.get());
    // A smaller sum would mean lost at-bats, a larger one that the game was added again on
    // loading.
    EXPECT_EQ(SumBy(league.coachTeam->listBatters, &BaseballBatter::seasonAtBat), atBats);

    game->PlayToEnd();
    // The id is taken before the update, which moves the starter to the end of the rotation.
    const std::string starterId = league.coachTeam->FirstStarter()->id;
    BaseballGameScore result;
    result.initFromGame(game.get());
    league.season->updateGameScoreForTeamAndDay(result);
    league.season->updateTeamsFromGame(*game, league.coachTeam->id, league.postman.get(), league.Analytics());
    EXPECT_EQ(league.coachTeam->ListStarters().back()->id, starterId);
    league.store.SaveSeason(false);

    // The process dies before the game is deleted.
    league.Reload();
    // The season already holds this game's result, so the leftover save must not be offered again.
    // Finishing the day then gives each team exactly one game.
    EXPECT_FALSE(league.store.GetCurrentGame());
    league.FinishDay();
    for (const auto& record : league.season->ListTeamsStats) EXPECT_EQ(record->wins + record->loses, 1);
    const auto affiliate = league.data.getMinorTeam<BaseballMinorTeam>();
    EXPECT_EQ(affiliate->Wins + affiliate->Losses, 1);
}

TEST(BaseballStore, PlaysADayAgainWhoseResultsTheSavedSeasonLacks) {
    BaseballLeague league;
    league.FinishDay();
    // Only the game days are saved again here, so after the reload they could show a result that
    // the season's records lack.
    league.season->saveGamedays();
    league.Reload();

    // The result without a record is dropped, and the day can be played once more without counting
    // double.
    EXPECT_FALSE(league.season->getTodayTeamGameScore(league.coachTeam->id)->HasBeenPlayed());
    league.FinishDay();
    for (const auto& record : league.season->ListTeamsStats) EXPECT_EQ(record->wins + record->loses, 1);
}

}  // namespace
}  // namespace torvek
