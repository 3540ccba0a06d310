/*
 * Holds the basketball votes on a league whose statistics the tests write by hand, and checks who
 * gets each title, what the press is told and which of the coach's challenges move. Plays sets up
 * a player's season, the vote runs, and Holders and MetChallenges read the outcome. Press stands
 * in for three receivers at once and puts their news into one list, so the order of announcements
 * can be checked too. Most cases sit right at a limit, with one candidate just below it and
 * another just above.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/basketball/awards/BasketballAwarder.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "tests/support/basketball/League.h"

namespace torvek {
namespace {

using namespace BasketballAwarder;
using P = BasketballPlayer;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;

// The feed, the inbox and the newspaper in one, noting what they are told.
struct Press : test::SilentBasketballPersona, test::SilentBasketballPostman, test::SilentKelvar {
    void Init() override {}
    void AddPlayerOfTheWeekMessage(const IStringProvider&, const SportsPlayer& player, const SportsTeam&,
                                   IPostmanEngine&) override {
        told.push_back(player.id);
    }
    // The team's id is noted here, unlike the weekly award, which notes the player's.
    void AddMvpMessage(const IStringProvider&, const SportsPlayer&, const SportsTeam& team, IPostmanEngine&) override {
        told.push_back(team.id);
    }
    void sendCoachOfTheYearAwardMessage(const SportsTeam& team) override { told.push_back(team.id); }
    void sendLegendsContestMessage(const std::string& articleId) override { told.push_back(articleId); }
    std::string createArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamAndPlayer>& west,
                                              const std::vector<TeamAndPlayer>& east, const std::string& firstCoach,
                                              const std::string& secondCoach) override {
        // The returned text serves as the article's id, which the contest mail passes on to the
        // list. One string thus shows the size of both squads and the order of the coaches.
        return std::to_string(west.size()) + firstCoach + std::to_string(east.size()) + secondCoach;
    }

    std::vector<std::string> told;
};

class BasketballAwarderTest : public testing::Test {
protected:
    // Titles are cleared so that Holders finds only those given by the test's votes. The players
    // member is already filled when this body runs.
    BasketballAwarderTest() {
        for (const auto& player : players) player->listTitles.clear();
        for (const auto type :
             {ChallengeType::PLAYER_WEEK_TITLE, ChallengeType::MVP_TITLE, ChallengeType::COTY_TITLE}) {
            ChallengeModel model;
            model.Type = type;
            // With both ends of the range at 1, the target is a single title.
            model.XMinValue = model.XMaxValue = 1;
            model.Title = TITLE_CHALLENGE;
            ChallengesEngine::GetInstance().GenerateChallengeFromModel(model, true);
        }
    }

    // Players go by their index in league order, so the coach's come first.
    P& Plays(int index, int games, int pointsPerGame) const {
        P& player = *players.at(index);
        player.seasonGames = games;
        // All points come from free throws, and none is missed. Three games at 20 points are 60
        // made of 60 tried.
        player.SeasonFreeThrowsMade = player.SeasonFreeThrowsAttempts = games * pointsPerGame;
        return player;
    }

    // The indexes come out in rising order, which the ordered comparisons in the tests rely on.
    std::vector<int> Holders(int title) const {
        std::vector<int> holders;
        for (int index = 0; index < std::ssize(players); ++index) {
            if (players[index]->HasTitle(title)) holders.push_back(index);
        }
        return holders;
    }

    static std::vector<ChallengeType> MetChallenges() {
        std::vector<ChallengeType> met;
        for (const auto& challenge : ChallengesEngine::GetInstance().GetDailyChallenges()) {
            // The engine is a shared instance and may hold other daily challenges, so the title
            // picks out the ones made here.
            if (challenge->Title == TITLE_CHALLENGE && challenge->Progress > 0) met.push_back(challenge->Type);
        }
        return met;
    }

    static constexpr char TITLE_CHALLENGE[] = "Win a title";
    test::League league;
    BasketballSeason& season = *league.season;
    // Members are built in the order they are declared, so this list has to stay below the league
    // and the season it is read from.
    const BasketballPlayerList players = season.GetAllListPlayers();
    const std::string coachId = league.coachTeam->id;
    Press press;
};

TEST_F(BasketballAwarderTest, EachWeekGoesToTheBestGameSinceTheLastVote) {
    // Nobody has a last game yet, so the vote must pass without a winner.
    VoteForPlayersOfWeek(season, press, coachId, press);
    EXPECT_THAT(press.told, IsEmpty());

    // Two players tie at 30, and the one earlier in the league wins. He is not on the coach's
    // team, so no challenge moves.
    players[40]->LastGameScore = players[90]->LastGameScore = 30;
    VoteForPlayersOfWeek(season, press, coachId, press);
    EXPECT_THAT(MetChallenges(), IsEmpty());

    // A score of 1 is enough now, because the 30s were used up by the vote before.
    players[2]->LastGameScore = 1;
    VoteForPlayersOfWeek(season, press, coachId, press);
    EXPECT_THAT(Holders(P::TITLE_PLAYER_WEEK), ElementsAre(2, 40));
    EXPECT_THAT(press.told, ElementsAre(players[40]->id, players[2]->id));
    EXPECT_THAT(MetChallenges(), ElementsAre(ChallengeType::PLAYER_WEEK_TITLE));
}

TEST_F(BasketballAwarderTest, APoorMonthStillBeatsNotPlaying) {
    // No points and 20 turnovers in three games make a dismal month, but the rest of the league
    // has not played at all.
    Plays(50, 3, 0).SeasonTurnovers = 20;
    VoteForPlayerOfMonth(season, press, coachId, press);
    EXPECT_THAT(Holders(P::TITLE_PLAYER_MONTH), ElementsAre(50));
}

TEST_F(BasketballAwarderTest, EachConferenceSendsUpToTenAllStarsUnderTheTwoWinningestCoaches) {
    VoteForAllStarPlayers(season, press, press, press, coachId);
    EXPECT_THAT(press.told, IsEmpty());

    // Eleven players reach 33 games, with averages from 10 to 20 points. Only ten can go, so index
    // 0 with its 10 points stays at home.
    for (int index = 0; index < 11; ++index) Plays(index, 33, 10 + index);
    // Fifty points a game would lead them all, but 32 games are one too few.
    Plays(11, 32, 50);
    const auto west = std::ranges::find(season.ListTeams, SportsTeam::CONFERENCE_WEST, &SportsTeam::conference);
    (*west)->ListPlayers[0]->seasonGames = 33;
    // This coach has the most wins and is named first. The spaces in the names only keep the
    // expected text readable.
    season.getTeamStatsById(season.ListTeams[7]->id)->wins = 30;
    season.ListTeams[7]->coachName = " Best ";
    league.coachTeam->coachName = " Next";

    VoteForAllStarPlayers(season, press, press, press, coachId);
    EXPECT_THAT(press.told, ElementsAre("1 Best 10 Next"));
    // Ten come from the one conference and one from the west, which sends a short squad instead of
    // filling up with players short of games.
    EXPECT_EQ(Holders(P::TITLE_ALL_STAR).size(), 11u);
    EXPECT_EQ(Holders(P::TITLE_ALL_STAR).front(), 1);
}

TEST_F(BasketballAwarderTest, TheYearsAwardsAskForTheirOwnNumberOfGames) {
    // With everybody at the normal level there is no rookie until the test makes one.
    for (const auto& player : players) player->playerLevel = P::PLAYER_LEVEL_NORMAL;
    VoteForRookieOfYear(season, press, coachId, press);
    VoteForDpoy(season, press, press);
    VoteForTripleCrowns(season);
    for (const auto& player : players) ASSERT_THAT(player->listTitles, IsEmpty());

    // Each line stands at a limit. Forty games are too few for MVP and rookie of the year, where
    // 41 do; 50 are enough for MVP but not for defender or the statistical titles, where 51 do.
    Plays(20, 40, 60).playerLevel = P::PLAYER_LEVEL_ROOKIE;
    Plays(3, 50, 40).SeasonBlocks = 500;
    Plays(30, 51, 20).SeasonDefensiveRebounds = 51 * 3;
    Plays(40, 51, 10).SeasonAssists = 51;
    Plays(50, 41, 5).playerLevel = P::PLAYER_LEVEL_ROOKIE;
    players[30]->DefenseRating = 60;
    players[40]->DefenseRating = 91;  // a thirtieth more than three rebounds are worth

    VoteForMvpPlayers(season, press, coachId, press);
    VoteForRookieOfYear(season, press, coachId, press);
    VoteForDpoy(season, press, press);
    VoteForTripleCrowns(season);
    VoteForPositionPlayersOfTheYear(season, {}, {}, press, press, press);

    // Index 20 has the highest average at 60 points, but his 40 games leave the award to index 3
    // with 40 points in 50 games.
    EXPECT_THAT(Holders(P::TITLE_MVP), ElementsAre(3));
    EXPECT_THAT(Holders(P::TITLE_MVP_CANDIDATE), ElementsAre(30, 40, 50));
    EXPECT_THAT(press.told, ElementsAre(coachId));
    EXPECT_THAT(MetChallenges(), ElementsAre(ChallengeType::MVP_TITLE));
    // Five points a game win here because the far better rookie is one game short.
    EXPECT_THAT(Holders(P::TITLE_ROOKIE_YEAR), ElementsAre(50));
    EXPECT_THAT(Holders(P::TITLE_DEFENDER_YEAR), ElementsAre(40));
    // Index 3 scores twice as much, but 50 games do not qualify him for this title.
    EXPECT_THAT(Holders(P::TITLE_SCORING_TITLE), ElementsAre(30));
    EXPECT_THAT(Holders(P::TITLE_REBOUNDS_TITLE), ElementsAre(30));
    EXPECT_THAT(Holders(P::TITLE_AST_TITLE), ElementsAre(40));

    std::vector<int> positions;
    for (const int index : Holders(P::TITLE_POSITION_YEAR)) positions.push_back(players[index]->Position);
    EXPECT_THAT(positions, UnorderedElementsAre(0, 1, 2, 3, 4));
    // The position award does accept 40 games, so the player shut out above gets his title here.
    EXPECT_TRUE(players[20]->HasTitle(P::TITLE_POSITION_YEAR));
}

TEST_F(BasketballAwarderTest, TheCoachOfTheYearHasTheMostWinsAndAtLeastThirteen) {
    const std::string rivalId = season.ListTeams[5]->id;
    // Sets the wins of both teams and votes at once. Awards and news add up from one call to the
    // next.
    const auto voteWith = [&](int coachWins, int rivalWins) {
        season.getTeamStatsById(coachId)->wins = coachWins;
        season.getTeamStatsById(rivalId)->wins = rivalWins;
        VoteForCoachOfTheYear(season, *league.coachTeam, press);
    };
    // Twelve wins are too few even for the lead, so nothing is announced. With 13 the rival is
    // announced, but the award is not put on his team.
    voteWith(12, 12);
    voteWith(12, 13);
    EXPECT_FALSE(league.coachTeam->hasAward(SportsTeam::AWARD_COACH_YEAR));
    EXPECT_FALSE(season.ListTeams[5]->hasAward(SportsTeam::AWARD_COACH_YEAR));

    // At equal wins the vote goes to the coach's team, and this time the award is recorded and the
    // challenge moves.
    voteWith(50, 50);
    EXPECT_THAT(press.told, ElementsAre(rivalId, coachId));
    EXPECT_TRUE(league.coachTeam->hasAward(SportsTeam::AWARD_COACH_YEAR));
    EXPECT_THAT(MetChallenges(), ElementsAre(ChallengeType::COTY_TITLE));
}

}  // namespace
}  // namespace torvek
