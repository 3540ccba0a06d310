/*
 * Plays football seasons day by day and checks what the end of a day sets off: mails, ratings,
 * standings, rivals, trade offers and saving. FootballLeague supplies the league, and PlayDays or
 * FinishDay moves it on. Test doubles take the place of the postman and the story, and either
 * record the calls they get or throw. Some tests write a day, a score or stored offers by hand
 * before FinishDay, so that a single rule decides the outcome.
 */
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/model/TradeOffer.h"
#include "engine/core/util/ListExtensions.h"
#include "engine/football/match/FootballGame.h"
#include "tests/support/Fixtures.h"
#include "tests/support/football/League.h"

namespace torvek {
namespace {

using ListExtensions::SumBy;
using test::FootballLeague;
using Days = std::vector<int>;

// Notes on which days the calendar's mails come.
struct Diary : test::SilentPostman {
    // The day comes from the global season and not from the mail's arguments, which differ from
    // one mail to the next. A league must therefore exist whenever a mail is sent.
    void Note(const std::string& mail) {
        days[mail].push_back(FootballDataContainer::Instance().GetSeason()->currentDay);
    }

    void sendPowerRankingsMessage(const RefList<SportsTeam>&, const std::string&) override { Note("rankings"); }
    void sendDraftBeginningMessage(const SportsTeam&) override { Note("draft"); }
    void SendUniversitiesNudgeMessage() override { Note("colleges"); }
    void sendPlayoffsMessage() override { Note("playoffs"); }
    void sendTradeDeadlineMessages(const SportsTeam&) override { Note("deadline"); }
    void sendCoachOfTheYearAwardMessage(const SportsTeam&) override { Note("coach"); }

    std::map<std::string, Days> days;
};

struct WatchedStory : test::SilentNeverending {
    void createNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override { ++rivals; }
    int rivals = 0;
};

TEST(FootballYear, SendsItsMailsOnTimeAndEndsWithAChampionAfterThreeRounds) {
    const auto diary = std::make_shared<Diary>();
    FootballLeague league({.postman = diary});
    FootballSeason& season = *league.season;
    league.PlayDays(16);

    // No rankings on day 0, nor on day 15, when the playoffs mail comes instead.
    EXPECT_EQ(diary->days["rankings"], (Days{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(diary->days["draft"], Days{2});
    EXPECT_EQ(diary->days["colleges"], Days{13});
    EXPECT_EQ(diary->days["playoffs"], Days{15});
    // The [] lookup makes an empty list for a mail that never came, so this holds only if no
    // deadline mail was sent.
    EXPECT_TRUE(diary->days["deadline"].empty());
    ASSERT_TRUE(season.isInPlayoffs());
    EXPECT_EQ(season.currentDay, 16);
    EXPECT_EQ(season.GetCurrentGameDay()->listGameScores.size(), 4u);
    for (const auto& record : season.listTeamsStats) EXPECT_EQ(record->wins + record->loses, 16);
    // Sixteen days of fifteen games with one winner each make 240 wins. A game counted twice or
    // left undecided would change the sum.
    EXPECT_EQ(SumBy(season.listTeamsStats, &SportsTeamStats::wins), 16 * 15);

    league.PlayDays(3);
    EXPECT_TRUE(season.isSeasonComplete());
    EXPECT_EQ(season.currentDay, 19);
    EXPECT_EQ(season.playoffsDay, 4);
    // Game days count from 0, so the last of the 16 + 3 days is number 18.
    const auto finale = season.getGameDay(18)->listGameScores;
    ASSERT_EQ(finale.size(), 1u);
    EXPECT_EQ(finale[0]->getWinnerTeamId(), season.playoffsChampionTeamId);
}

TEST(FootballYear, PassesAndCatchesAddUpAndScoresAreFootballScores) {
    FootballLeague league;
    league.PlayDays(16);
    int passes = 0, catches = 0, passingYards = 0, receivingYards = 0;
    for (const auto& player : league.season->getAllListPlayers()) {
        // A pass is booked to the thrower and the catch to someone else, so the two agree only as
        // sums over all players.
        passes += player->seasonPassingMade;
        catches += player->seasonReceivingReceptions;
        passingYards += player->seasonPassingTotalYards;
        receivingYards += player->seasonReceivingYards;
    }
    // Without this, a season with no passes at all would satisfy the equality as 0 = 0.
    EXPECT_GT(passes, 0);
    EXPECT_EQ(passes, catches);
    EXPECT_EQ(passingYards, receivingYards);

    int points = 0, games = 0;
    for (int day = 0; day < 16; ++day) {
        for (const auto& game : league.season->getGameDay(day)->listGameScores) {
            EXPECT_NE(game->getHomeTeamScore(), game->getVisitorTeamScore());
            points += game->getHomeTeamScore() + game->getVisitorTeamScore();
            ++games;
        }
    }
    // Points of both teams together, in whole numbers: the division drops the fraction, so the
    // average has to be at least 21 and below 80.
    EXPECT_GT(points / games, 20);
    EXPECT_LT(points / games, 80);
}

TEST(FootballDay, AResultMovesEloPopularityPointsAndTheStandings) {
    FootballLeague league;
    FootballSeason& season = *league.season;
    const auto home = season.listTeams.at(1);
    const auto visitor = season.listTeams.at(2);
    home->popularity = 19;
    visitor->popularity = 41;

    FootballGame game(home, visitor);
    game.homeTeamScore = 24;
    game.visitorTeamScore = 17;
    game.isFinished = true;
    season.updateTeamsFromGame(game, {}, nullptr, league.Analytics());

    // The winner ends 16 above 1200 and the loser 16 below, so the points change hands and the
    // total is kept.
    EXPECT_EQ(home->elo, 1216);
    EXPECT_EQ(visitor->elo, 1184);
    // The home team goes from 19 to 21 and the visitor from 41 to 40. The divisor makes the
    // difference: with 20 for both, the visitor would lose 2 and end on 39.
    EXPECT_EQ(home->popularity, 21) << "41 / 20, truncated";
    EXPECT_EQ(visitor->popularity, 40) << "41 / 21, truncated";
    EXPECT_EQ(home->PointsScored, 24);
    EXPECT_EQ(home->PointsAllowed, 17);
    EXPECT_EQ(season.getTeamStatsById(home->id)->wins, 1);
    EXPECT_EQ(season.getTeamStatsById(visitor->id)->loses, 1);
    EXPECT_EQ(season.getTeamStatsById(visitor->id)->streak, "L1");
    EXPECT_FALSE(home->listPlayers.empty()) << "the game's team is the league's, and keeps its players";
}

TEST(FootballDay, MakesARivalOfADefeatByTenFromTheFourthDay) {
    const auto story = std::make_shared<WatchedStory>();
    FootballLeague league({.story = story});
    struct Case {
        int day, margin, rivals;
    };
    // The first defeat is big enough but too early, the second is late enough but one point too
    // small, and only the third meets both conditions.
    for (const Case& defeat : {Case{3, 10, 0}, {4, 9, 0}, {5, 10, 1}}) {
        league.season->currentDay = defeat.day;
        // Fetched after the day is set, because today's game depends on it.
        const auto game = league.season->getTodayTeamGameScore(league.coachTeam->id);
        const bool isHome = game->homeTeamId == league.coachTeam->id;
        // The coach's team may be at home or away, so the scores are placed to make it lose either
        // way, for example 7 to 17 with a margin of 10.
        game->finalHomeTeamScore = isHome ? 7 : 7 + defeat.margin;
        game->finalVisitorTeamScore = isHome ? 7 + defeat.margin : 7;
        game->summary = "Completed";
        // All three cases share one story, so an earlier rival would otherwise be counted again.
        story->rivals = 0;
        league.FinishDay();
        EXPECT_EQ(story->rivals, defeat.rivals) << "day " << defeat.day;
    }
}

TEST(FootballDay, ClearsTheTradeOffersOnceTheWindowHasClosed) {
    FootballLeague league;
    const std::vector<TradeOffer> waiting = {
        TradeOffer(league.season->listTeams[1]->id, league.coachTeam->id, {}, {}, false, false)};
    league.PlayDays(7);
    DataContainer::Instance().saveTradeOffers(waiting);
    league.FinishDay();
    EXPECT_TRUE(DataContainer::Instance().getListTradeOffers().empty()) << "day 7 saves what the trader made: none";

    // Saved anew, so that the empty list below is the work of this second FinishDay, after day 7,
    // and not left over from the first.
    DataContainer::Instance().saveTradeOffers(waiting);
    league.FinishDay();
    EXPECT_TRUE(DataContainer::Instance().getListTradeOffers().empty());
}

TEST(FootballDay, GoesOnAfterAFailedMailAndIsSavedAndReadBack) {
    struct BrokenInbox : test::SilentPostman {
        // The draft mail is due on day 2, well inside the five days played. The exception must end
        // as one logged error while the day still finishes.
        void sendDraftBeginningMessage(const SportsTeam&) override { throw std::runtime_error("no ink"); }
    };
    FootballLeague league({.postman = std::make_shared<BrokenInbox>()});
    league.PlayDays(5);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
    EXPECT_EQ(league.season->currentDay, 5);

    // Plain numbers are noted before Reload, because the league's team is then the one read back
    // from the store.
    const int elo = league.coachTeam->elo;
    const int scored = league.coachTeam->PointsScored;
    league.store.SaveSeason(true);
    league.Reload();
    EXPECT_EQ(league.coachTeam->elo, elo);
    EXPECT_EQ(league.coachTeam->PointsScored, scored);
    EXPECT_EQ(league.season->currentDay, 5);
    // Five days played are numbers 0 to 4, so day 4 has its result and day 5, the current one, has
    // none yet.
    EXPECT_TRUE(league.season->getGameDay(4)->listGameScores.at(0)->hasBeenPlayed());
    EXPECT_FALSE(league.season->GetCurrentGameDay()->listGameScores.at(0)->hasBeenPlayed());
    EXPECT_EQ(league.coachTeam->overallWins + league.coachTeam->overallLosses, 5);
}

}  // namespace
}  // namespace torvek
