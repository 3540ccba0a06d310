/*
 * Plays a season from the building of the league to the champion and checks the bookkeeping on the
 * way: schedule, Elo, popularity, injuries, trade offers, mails, titles and training. The narrow
 * tests set the current day, the scores or the playoff lists by hand and call one step of the
 * season. The long one plays through the calendar and compares totals at the end. Stub postmen and
 * a stub story record what the season reports, or throw to see that the day goes on.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/basketball/market/BasketballTrader.h"
#include "engine/basketball/roster/BasketballMinorTeam.h"
#include "engine/core/league/GameResults.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/Entropy.h"
#include "platform/ProcessWide.h"
#include "tests/support/Fixtures.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using ListExtensions::Contains;
using ListExtensions::SumBy;
using test::League;

// Notes on which days the calendar's mails come.
struct Diary : test::SilentBasketballPostman {
    // The callbacks aren't told the day, so it is read from the season in the process-wide
    // container. A mail sent twice on one day is noted twice, which the calendar comparison would
    // catch.
    void Note(const std::string& mail) {
        days[mail].push_back(BasketballDataContainer::Instance().GetSeason()->currentDay);
    }

    void sendPowerRankingsMessage(const RefList<SportsTeam>&, const std::string&) override { Note("rankings"); }
    void sendDraftBeginningMessage(const SportsTeam&) override { Note("draft"); }
    void sendTradeDeadlineMessages(const SportsTeam&) override { Note("deadline"); }
    void SendUniversitiesNudgeMessage() override { Note("colleges"); }
    void sendPositionPlayersOfYearMessage(const std::string&) override { Note("positions"); }
    void sendPlayoffsMessage() override { Note("playoffs"); }
    void sendMinorTeamReportMessage(const SportsTeam&, const MinorTeam&) override { Note("farm"); }

    std::map<std::string, std::vector<int>> days;
};

// A finished game made by hand, with the coach at home against the second team, so that a chosen
// score reaches the season without a simulated match.
BasketballGame GameEnding(const League& league, int homeScore, int visitorScore) {
    BasketballGame game(league.coachTeam, league.season->ListTeams.at(1), false, false);
    game.HomeTeamScore = homeScore;
    game.VisitorTeamScore = visitorScore;
    return game;
}

TEST(NewLeague, HasTwoFullConferencesAndAScheduleInWhichAllPlayEveryDay) {
    for (const int conference : {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST}) {
        const bool isWomenLeague = conference == SportsTeam::CONFERENCE_WEST;
        // Both passes run in one process, so shared state is reset before the next league is
        // built. The fixed seed then makes the random draws repeatable.
        ResetProcess();
        Entropy::Seed(1);
        League league({.conference = conference, .isWomenLeague = isWomenLeague});
        BasketballSeason& season = *league.season;

        std::set<std::string> cities, names;
        for (const auto& team : season.ListTeams) {
            cities.insert(team->city);
            names.insert(team->name);
        }
        EXPECT_EQ(season.ListTeams.front(), league.coachTeam);
        EXPECT_EQ(cities.size(), 30u);
        EXPECT_EQ(names.size(), 30u);
        // Read as a count, which holds for conference values 0 and 1: 15 of the 30 teams in one
        // conference leave 15 for the other.
        EXPECT_EQ(SumBy(season.ListTeams, &SportsTeam::conference), 15);

        const PlayerList everyone = ToPlayerList(season.GetAllListPlayers(), season.freeAgentsTeam->ListPlayers);
        // A women's league sums to 0 and a men's to the headcount, so one player of the other
        // gender would shift the total.
        EXPECT_EQ(SumBy(everyone, &SportsPlayer::Gender), isWomenLeague ? 0 : std::ssize(everyone));
        EXPECT_EQ(season.freeAgentsTeam->currentPayroll(), 0);

        for (const auto& team : season.ListTeams) EXPECT_TRUE(season.getGameDay(81)->GetGameScoreByTeamId(team->id));
        // Days count from 0, so 81 is the last of 82. A day past the end gives nothing, while a
        // negative one throws.
        EXPECT_FALSE(season.getGameDay(82));
        EXPECT_THROW(season.getGameDay(-1), std::out_of_range);
    }
}

TEST(SeasonResults, EloMovesByTheHomeTeamsKAndRoundsDown) {
    struct Case {
        int home, visitor;
        bool hasHomeWon;
        int change;
    };
    // Equal teams expect half a win, so the change is K / 2: 16 up to 2100, 12 from 2101 and 8
    // from 2400. At 1200 against 1300 the home team expects about 0.36 and K is 32: a win gives
    // 20.48, cut to 20, and a loss -11.52, which goes down to -12. The visitor moves by the same
    // amount the other way, so the sum of both ratings is kept.
    for (const Case& c : std::initializer_list<Case>{{2100, 2100, true, 16},
                                                     {2101, 2101, true, 12},
                                                     {2399, 2399, false, -12},
                                                     {2400, 2400, true, 8},
                                                     {1200, 1300, true, 20},
                                                     {1200, 1300, false, -12}}) {
        BasketballTeam home, visitor;
        home.elo = c.home;
        visitor.elo = c.visitor;
        GameResults::UpdateEloFromGame(home, visitor, c.hasHomeWon ? home.id : visitor.id);
        EXPECT_EQ(home.elo, c.home + c.change);
        EXPECT_EQ(visitor.elo, c.visitor - c.change);
    }
}

TEST(SeasonResults, TheCoachsGameMovesFansRivalryAndFarmButNotHisLineup) {
    League league;
    BasketballTeam& coach = *league.coachTeam;
    BasketballTeam& rival = *league.season->ListTeams.at(1);
    const auto farm = league.data.getMinorTeam<BasketballMinorTeam>();
    const auto record = [&](int scored, int allowed) {
        league.season->UpdateTeamsFromGame(GameEnding(league, scored, allowed), coach.id, league.postman.get(),
                                           league.Analytics());
    };
    coach.createNewRival(rival.id);
    coach.popularity = 2200;
    rival.popularity = 0;
    // Reversed, so that a sorting of the coach's list during the update would show.
    std::ranges::reverse(coach.ListPlayers);
    const BasketballPlayerList lineup = coach.ListPlayers;

    record(80, 90);
    EXPECT_EQ(coach.popularity, 2200 - 120);
    // The rival gets a twentieth of what the coach has after the loss: 2200 - 120 = 2080, and 2080
    // / 20 = 104.
    EXPECT_EQ(rival.popularity, 2080 / 20);
    EXPECT_EQ(coach.RivalryLosses, 1);
    EXPECT_EQ(coach.PointsAllowed, 90);
    EXPECT_EQ(coach.ListPlayers, lineup);

    league.season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    rival.popularity = 0;
    record(90, 80);
    EXPECT_EQ(coach.popularity, 2081);
    const auto stats = league.season->getTeamStatsById(coach.id);
    // A playoff win has its own count and leaves the record of 0 wins and 1 loss alone, yet it
    // does end the losing streak.
    EXPECT_EQ(std::tuple(stats->wins, stats->loses, stats->playoffsWins, stats->streak), std::tuple(0, 1, 1, "W1"));
    // The sum counts farm games whatever their result: two recorded games of the coach give the
    // farm one.
    EXPECT_EQ(farm->Wins + farm->Losses, 1);
}

TEST(SeasonDay, ALossMakesARivalByAMarginThatShrinks) {
    struct Story : test::SilentNeverending {
        void createNewRival(PlayerProfile&, SportsTeam&, SportsTeam&, IPostmanEngine&) override { ++rivals; }
        int rivals = 0;
    };
    const auto story = std::make_shared<Story>();
    League league({.story = story});

    // A positive margin is a loss for the coach. Day 3 is too early even for 30 points; 4 points
    // are too few on day 9 but enough on day 10, and by day 50 a single point will do. The last
    // row is a win.
    for (const auto& [day, margin, rivals] :
         {std::tuple(3, 30, 0), {4, 5, 1}, {9, 4, 0}, {10, 4, 1}, {50, 1, 1}, {51, -9, 0}}) {
        league.season->currentDay = day;
        const auto game = league.season->GetTodayTeamGameScore(league.coachTeam->id);
        game->finalHomeTeamScore = 80;
        // The coach may be home or away that day. With a margin of 5 he loses 80 to 85 at home, or
        // 75 to 80 as the visitor.
        game->finalVisitorTeamScore = game->homeTeamId == league.coachTeam->id ? 80 + margin : 80 - margin;
        league.FinishDay();
        // Reading the counter also sets it back to 0, so a row doesn't see the rivals of the one
        // before.
        EXPECT_EQ(std::exchange(story->rivals, 0), rivals) << "day " << day;
    }
}

TEST(SeasonDay, InjuriesKeepAwayFromBothEndsOfTheSeason) {
    League league;
    for (const auto& [isEnabled, day, isPossible] :
         {std::tuple(false, 30, false), {true, 7, false}, {true, 8, true}, {true, 74, true}, {true, 75, false}}) {
        league.season->AreInjuriesEnabled = isEnabled;
        league.season->currentDay = day;
        // An injury is a matter of chance, so 200 draws make it all but certain that one shows up
        // on a day that allows it.
        for (int draw = 0; draw < 200; ++draw) league.season->ManageInjuries(*league.postman, league.coachTeam->id);
        // Returns the days and clears them in one go. The sum tells whether anyone was hurt, and
        // the next row starts with healthy players.
        const auto heal = [](const auto& player) { return std::exchange(player->InjuryDays, 0); };
        EXPECT_EQ(SumBy(league.season->GetAllListPlayers(), heal) > 0, isPossible) << "day " << day;
    }
}

TEST(SeasonDay, AFailedMailDoesNotHoldUpTheDayAndOffersExpireWithTheWindow) {
    struct BrokenInbox : test::SilentBasketballPostman {
        void sendTradeDeadlineMessages(const SportsTeam&) override { throw std::runtime_error("No ink"); }
    };
    League league({.postman = std::make_shared<BrokenInbox>()});
    league.data.saveTradeOffers({TradeOffer()});
    league.season->currentDay = 43;

    // The mail of day 43 throws, which leaves one logged error and doesn't stop the second day.
    // The stored offer outlives these two days and is gone after the third.
    league.PlayDays(2);
    EXPECT_EQ(test::TakeLoggedErrors().size(), 1u);
    EXPECT_EQ(league.data.getListTradeOffers().size(), 1u);
    league.FinishDay();
    EXPECT_TRUE(league.data.getListTradeOffers().empty());
}

TEST(SeasonDay, TheCoachHearsOfAtMostThreeOffersWhileTheOthersAreCarriedOut) {
    struct Mailbox : test::SilentBasketballPostman {
        void SendGenericMessage(const std::string&, const std::string&, const TextTemplate&, const std::string& tag,
                                bool) override {
            tags.push_back(tag);
        }
        std::vector<std::string> tags;
    };
    const auto mailbox = std::make_shared<Mailbox>();
    League league({.postman = mailbox});
    BasketballSeason& season = *league.season;
    const std::string& coachId = league.coachTeam->id;
    const auto isToCoach = [&](const TradeOffer& offer) { return offer.secondTeamId == coachId; };

    for (const auto& [day, isAccepting] : {std::pair(7, true), {14, false}}) {
        season.currentDay = day;
        season.IsAcceptingTradeNotifications = isAccepting;
        mailbox->tags.clear();
        // Must be taken before GenerateTradeOffers, which carries out trades and so changes the
        // rosters that the offers are based on. The comparison below relies on the same rosters
        // giving the same offers in the same order.
        const std::vector<TradeOffer> found =
            BasketballTrader::generateTradeOffersBetweenTeams(season.ListTeams, coachId);
        const auto toCoach = ListExtensions::Where(found, isToCoach);
        const auto between = ListExtensions::Where(found, [&](const auto& offer) { return !isToCoach(offer); });
        // With three offers or fewer the limit on what the coach gets to see wouldn't be tested.
        ASSERT_GT(toCoach.size(), 3u) << "day " << day;
        ASSERT_FALSE(between.empty()) << "day " << day;

        season.GenerateTradeOffers(coachId, *mailbox);
        const std::vector<TradeOffer> held = league.data.getListTradeOffers();
        ASSERT_GE(held.size(), 1u);
        ASSERT_LE(held.size(), 3u);
        for (std::size_t i = 0; i < held.size(); ++i) {
            EXPECT_EQ(held[i].proposingTeamId, toCoach[i].proposingTeamId) << "the first ones, in their order";
        }
        const auto proposer = season.getTeamById(between.front().proposingTeamId);
        EXPECT_TRUE(proposer->getPlayerById(between.front().listWantedPlayersId.front())) << "carried out at once";
        // One mail covers the offers, however many are held. With notifications off there is no
        // mail, but the offers are still stored.
        EXPECT_EQ(mailbox->tags, isAccepting ? std::vector<std::string>{"Trades"} : std::vector<std::string>{});
    }
}

TEST(SeasonYear, RunsThroughItsCalendarAndFourRoundsToAChampion) {
    const auto diary = std::make_shared<Diary>();
    League league({.postman = diary});
    BasketballSeason& season = *league.season;

    league.PlayDays(82);
    ASSERT_TRUE(season.isInPlayoffs());
    for (const auto& team : season.ListTeams) {
        const int wins = season.getTeamStatsById(team->id)->wins;
        for (const auto& other : season.ListTeams) {
            // Ties are skipped, as the order among teams with equal wins isn't checked. A team
            // with more wins must have the higher draft order and can't miss the playoffs while a
            // weaker one of its conference is in.
            if (wins <= season.getTeamStatsById(other->id)->wins) continue;
            EXPECT_GT(team->draftOrder, other->draftOrder);
            if (team->conference == other->conference && Contains(season.listPlayoffsTeamIds, other->id)) {
                EXPECT_TRUE(Contains(season.listPlayoffsTeamIds, team->id));
            }
        }
    }

    std::map<std::string, int> playoffWins;
    while (!season.isSeasonComplete()) {
        // Ends the test if no game day is left before there is a champion, instead of looping on.
        ASSERT_TRUE(season.GetCurrentGameDay());
        league.FinishDay();
        for (const auto& game : season.GetLastGameDay()->listGameScores) ++playoffWins[game->getWinnerTeamId()];
    }
    EXPECT_EQ(season.ListPlayoffsWildcardTeamIds.size(), 16u);
    // Being in a round's list proves the rounds before it were won. The opening round takes 3 wins
    // and the later ones 4, so second round teams have at least 7 and the champion has exactly 15.
    for (const auto& teamId : season.ListPlayoffsFirstRoundTeamIds) EXPECT_GE(playoffWins[teamId], 3);
    for (const auto& teamId : season.ListPlayoffsSecondRoundTeamIds) EXPECT_GE(playoffWins[teamId], 3 + 4);
    EXPECT_EQ(playoffWins[season.playoffsChampionTeamId], 3 + 4 + 4 + 4);
    EXPECT_EQ(season.CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::Finished);
    // A game has one winner and two teams, so 30 teams with 82 games share 82 * 15 wins. Playoff
    // wins stay out of this sum. Elo points just change hands, so their total is still that of the
    // start.
    EXPECT_EQ(SumBy(season.ListTeamsStats, &SportsTeamStats::wins), 82 * 15);
    EXPECT_EQ(SumBy(season.ListTeams, &SportsTeam::elo), 30 * SportsTeam::ELO_START);

    const std::map<std::string, std::vector<int>> calendar = {
        {"rankings", {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77}},
        {"draft", {20}},
        {"deadline", {43}},
        {"colleges", {72}},
        {"positions", {78}},
        {"playoffs", {81}},
        {"farm", {82}},
    };
    EXPECT_EQ(diary->days, calendar);
}

TEST(SeasonYear, TitlesMountUpAndOnlyTheCoachsOwnCupPaysHim) {
    League league;
    BasketballSeason& season = *league.season;
    BasketballTeam& coach = *league.coachTeam;
    BasketballTeam& other = *season.ListTeams.at(2);
    season.listPlayoffsTeamIds = season.listPlayoffsFinaleTeamIds = {coach.id, other.id};
    season.getTeamStatsById(coach.id)->wins = 50;
    // The money before and after isolates the bonus of one call. Titles pile up from call to call,
    // so the order of the checks below matters.
    const auto bonusWhenChampionIs = [&](const BasketballTeam& champion) {
        const double before = coach.teamMoney;
        season.playoffsChampionTeamId = champion.id;
        season.AddTeamTitlesAtSeasonEnd(coach, *league.postman);
        return coach.teamMoney - before;
    };

    for (int year = 0; year < 4; ++year) EXPECT_DOUBLE_EQ(bonusWhenChampionIs(other), 0.5);
    // A 10 is added in each of the four years. The second is followed by an 11 and the third by a
    // 12, while the fourth adds nothing more.
    EXPECT_EQ(other.listTeamTitles, (std::vector{10, 11, 10, 12, 10, 10}));
    EXPECT_EQ(coach.listTeamTitles, (std::vector{8, 8, 8, 8}));
    EXPECT_EQ(season.GetSeasonScore(coach.id), 625);

    EXPECT_DOUBLE_EQ(bonusWhenChampionIs(coach), 1.5);
    // Wins and playoff lists are the same as before, so the step from 625 to 725 comes with the
    // cup.
    EXPECT_EQ(season.GetSeasonScore(coach.id), 725);
    season.isHardMode = true;
    EXPECT_EQ(bonusWhenChampionIs(coach), 0);
}

TEST(SeasonTraining, EveryOtherTeamTrainsItsBestPlayerWhoCanStillImprove) {
    League league;
    constexpr auto REBOUNDS = BasketballPlayer::TrainingType::Rebounds;
    BasketballTeam& trainedOut = *league.season->ListTeams.at(1);
    // A whole team at level 5 has nothing left to learn, so it must be passed over and not pushed
    // beyond that level.
    for (const auto& player : trainedOut.ListPlayers) player->TrainingReboundsLevel = 5;
    const auto best = league.season->ListTeams.at(2)->getBestPlayer();
    BasketballPlayer& pupil = *league.coachTeam->ListPlayers.back();
    // The price is read before the training, while the pupil is still at his old level; the 7 on
    // top must be what remains.
    league.coachTeam->TrainingPoints = pupil.GetNextTrainingLevelPrice(REBOUNDS) + 7;

    league.season->TrainPlayer(pupil, *league.coachTeam, REBOUNDS);
    EXPECT_EQ(league.coachTeam->TrainingPoints, 7);
    EXPECT_EQ(best->TrainingReboundsLevel, 1);
    // One level for the pupil and one for each of the 28 teams that are neither the coach's nor
    // trained out make 29. The trained out team adds its unchanged 5 per player.
    EXPECT_EQ(SumBy(league.season->GetAllListPlayers(), &BasketballPlayer::TrainingReboundsLevel),
              29 + 5 * std::ssize(trainedOut.ListPlayers));
}

}  // namespace
}  // namespace torvek
