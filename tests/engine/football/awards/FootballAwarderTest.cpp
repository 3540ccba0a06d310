/*
 * Runs the football award votes on a small league and checks who gets which title and which
 * messages go out. The fixture builds three clubs with cleared titles, and the tests set scores
 * and records by index before calling a vote. Press stands in for all the services a vote reports
 * to and writes each award message into one list, so tests can compare content and order. Several
 * votes also change the scores or titles they read, which is why tests that vote twice set or
 * clear state in between.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/services/TranslationService.h"
#include "engine/football/awards/FootballAwarder.h"
#include "engine/football/season/FootballSeason.h"
#include "tests/support/football/Teams.h"
#include "tests/support/silent/SilentKelvar.h"
#include "tests/support/silent/SilentPersona.h"
#include "tests/support/silent/SilentPostman.h"

namespace torvek {
namespace {

using namespace FootballAwarder;
using P = FootballPlayer;
using testing::ElementsAre, testing::IsEmpty;

// The feed, the inbox and the newspaper in one, noting what they are told.
struct Press : test::SilentPersona, test::SilentPostman, test::SilentKelvar {
    void Init() override {}
    void AddPlayerOfTheWeekMessage(const IStringProvider&, const SportsPlayer& player, const SportsTeam&,
                                   IPostmanEngine&) override {
        told.push_back("week " + player.id);
    }
    void AddPlayerOfTheMonthMessage(const IStringProvider&, const SportsPlayer& player, const SportsTeam&,
                                    IPostmanEngine&) override {
        told.push_back("month " + player.id);
    }
    void AddMvpMessage(const IStringProvider&, const SportsPlayer& player, const SportsTeam&,
                       IPostmanEngine&) override {
        told.push_back("mvp " + player.id);
    }
    void AddRotyMessage(const IStringProvider&, const SportsPlayer& player, const SportsTeam&,
                        IPostmanEngine&) override {
        told.push_back("roty " + player.id);
    }
    void addGenericMessage(const PersonaCommentator&, const TextTemplate& content, bool, int priority,
                           const std::string&) override {
        // Expands the template and appends the priority, so one string shows both the wording and
        // the urgency of the post.
        told.push_back("post " + content.Expand() + " " + std::to_string(priority));
    }
    void sendCoachOfTheYearAwardMessage(const SportsTeam& team) override { told.push_back("coach " + team.id); }
    void sendLegendsContestMessage(const std::string& articleId) override { told.push_back("all-stars " + articleId); }
    void sendPositionPlayersOfYearMessage(const std::string& articleId) override {
        told.push_back("positions " + articleId);
    }
    std::shared_ptr<KelvarArticle> GetArticleById(const std::string& articleId) override {
        // The title repeats the article's id, so a post that quotes the title reveals which
        // article it was looked up from.
        return std::make_shared<KelvarArticle>("j1", "Writer", "Title of " + articleId, "", articleId);
    }
    std::string createArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamAndPlayer>& players,
                                              const std::vector<TeamAndPlayer>& second, const std::string& firstCoach,
                                              const std::string& secondCoach) override {
        // The returned id spells out what the article was asked to cover: "2/0 Cy Coach+Bo Coach"
        // means two players in the first list, none in the second, and the coaches in that order.
        return std::to_string(players.size()) + "/" + std::to_string(second.size()) + " " + firstCoach + "+" +
               secondCoach;
    }
    std::string createArticleAboutPositionPlayersOfYear(const PersonaCommentator&,
                                                        const std::vector<TeamAndPlayer>& winners,
                                                        const std::vector<std::string>&,
                                                        const std::vector<std::string>&) override {
        // Here the id is just the number of winners, which later shows up in the "positions"
        // message.
        return std::to_string(winners.size());
    }

    // Filled in call order across all services; tests clear it before a second vote.
    std::vector<std::string> told;
};

// Three small clubs, whose players have earned nothing yet. The coach's club is the first.
class FootballAwarderTest : public testing::Test {
protected:
    FootballAwarderTest() {
        DataContainer::Instance().StringProvider = std::make_shared<TranslationService>();
        for (const char* coach : {"Ada Coach", "Bo Coach", "Cy Coach"}) {
            auto team = test::football::GeneratedTeam();
            team->coachName = coach;
            season.AddNewTeam(team);
        }
        players = season.getAllListPlayers();
        for (const auto& player : players) {
            // Generated players may come with titles or a special level. Clearing both means that
            // Holders reports only what the votes have given.
            player->listTitles.clear();
            player->playerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        }
        coachTeam = season.GetListTeams().front();
    }

    // Players go by their index in league order, so the coach's come first.
    P& Scores(int index, int week, int total = 0) const {
        // A const method can still change the player because the list holds pointers. The season
        // total is overwritten too, with 0 unless one is passed. An index outside the league
        // throws.
        P& player = *players.at(index);
        player.lastGameScore = week;
        player.seasonGameScore = total;
        return player;
    }

    // The indexes come out in league order, not in the order of the vote, so expected lists are
    // written in ascending order.
    std::vector<int> Holders(int title) const {
        std::vector<int> holders;
        for (int index = 0; index < std::ssize(players); ++index) {
            if (players[index]->HasTitle(title)) holders.push_back(index);
        }
        return holders;
    }

    // Wins and losses go into the season's record for the club, points into the club itself.
    // Losses fill up the season, so wins must not exceed SEASON_LENGTH.
    void SetRecord(int team, int wins, int pointsScored = 0, int pointsAllowed = 0) {
        const auto& club = season.GetListTeams().at(team);
        SportsTeamStats& record = *season.getTeamStatsById(club->id);
        record.wins = wins;
        record.loses = FootballGameConsts::SEASON_LENGTH - wins;
        club->PointsScored = pointsScored;
        club->PointsAllowed = pointsAllowed;
    }

    FootballSeason season;
    FootballPlayerList players;
    std::shared_ptr<FootballTeam> coachTeam;
    Press press;
};

TEST_F(FootballAwarderTest, TheWeekGoesToTheMostPointsAndOnlyPositivePointsJoinTheSeason) {
    // Players 40 and 42 tie at 30 points, and the earlier one takes the week although player 3
    // leads the season.
    Scores(3, 12, 40);
    Scores(40, 30, 5);
    Scores(41, -4, 7);
    Scores(42, 30);

    voteForPlayersOfWeek(season, press, coachTeam->id, press);

    EXPECT_THAT(Holders(P::TITLE_PLAYER_WEEK), ElementsAre(40));
    EXPECT_THAT(press.told, ElementsAre("week " + players[40]->id));
    // The week's points move into the season total: 12 + 40 = 52 and 30 + 5 = 35. The -4 of player
    // 41 is neither added nor reset, while the scores that were added go back to 0.
    EXPECT_EQ(players[3]->seasonGameScore, 52);
    EXPECT_EQ(players[40]->seasonGameScore, 35);
    EXPECT_EQ(players[42]->seasonGameScore, 30);
    EXPECT_EQ(players[41]->lastGameScore, -4);
    EXPECT_EQ(players[41]->seasonGameScore, 7);
    for (int index : {3, 40, 42}) EXPECT_EQ(players[index]->lastGameScore, 0);

    // In the second round nobody has a score above zero, so the vote must stay silent.
    press.told.clear();
    Scores(40, 0, 35);
    Scores(41, -4, 7);
    Scores(3, 0, 52);
    Scores(42, 0, 30);
    voteForPlayersOfWeek(season, press, coachTeam->id, press);
    EXPECT_THAT(press.told, IsEmpty());
}

TEST_F(FootballAwarderTest, TheMonthAndTheAllStarsGoBySeasonPointsAndTheTwoWinningestCoachesLead) {
    // Player 5 has the better week, but 60 season points against 10 give player 50 the month. A
    // negative season total keeps player 51 out of the all-stars.
    Scores(5, 9, 10);
    Scores(50, 0, 60);
    Scores(51, 0, -3);
    // Cy has 11 wins, Bo 9 and Ada 3, so the article must name Cy first and Bo second.
    SetRecord(0, 3);
    SetRecord(1, 9);
    SetRecord(2, 11);

    voteForPlayerOfMonth(season, press, coachTeam->id, press);
    voteForAllStarPlayers(season, press, press, press, coachTeam->id);

    EXPECT_THAT(Holders(P::TITLE_PLAYER_MONTH), ElementsAre(50));
    EXPECT_THAT(Holders(P::TITLE_PLAYER_ALL_STAR), ElementsAre(5, 50));
    EXPECT_EQ(players[5]->lastGameScore, 9);  // it waits for the next weekly vote
    EXPECT_EQ(players[50]->playerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    // The post comes before the all-stars message, and both draw on the same article.
    EXPECT_THAT(press.told, ElementsAre("month " + players[50]->id, "post Title of 2/0 Cy Coach+Bo Coach 10",
                                        "all-stars 2/0 Cy Coach+Bo Coach"));
}

TEST_F(FootballAwarderTest, NoMoreThanTwentyAllStars) {
    // Totals fall from 100 to 76, so the twenty places end at 81 points and player 20, with 80, is
    // the first to miss out.
    for (int index = 0; index < 25; ++index) Scores(index, 0, 100 - index);
    voteForAllStarPlayers(season, press, press, press, coachTeam->id);
    EXPECT_EQ(Holders(P::TITLE_PLAYER_ALL_STAR).size(), 20u);
    EXPECT_FALSE(players[20]->HasTitle(P::TITLE_PLAYER_ALL_STAR));
}

TEST_F(FootballAwarderTest, EachPositionHasOneWinnerAndTheVoteStopsWhenEveryNameHasOne) {
    // Everybody has points, the fewer the later he comes in the league.
    for (int index = 0; index < std::ssize(players); ++index) Scores(index, 0, 1000 - index);
    // All players have points, so it is the three names that limit the vote to three winners.
    const std::vector<std::string> names = {"one", "two", "three"};
    VoteForPositionsOfTheYear(season, {"1", "2", "3"}, names, press, press, press);

    const auto winners = Holders(P::TITLE_PLAYER_POSITION_YEAR);
    ASSERT_EQ(winners.size(), 3u);
    std::vector<int> positions;
    for (int index : winners) positions.push_back(players[index]->playerPosition);
    // unique needs equal values side by side, hence the sort. It returns the leftover range, which
    // starts at the end exactly when no position occurs twice.
    std::ranges::sort(positions);
    EXPECT_EQ(std::ranges::unique(positions).begin(), positions.end());
    EXPECT_THAT(press.told, ElementsAre("positions 3"));
    // The best player of all wins his position.
    EXPECT_TRUE(players[0]->HasTitle(P::TITLE_PLAYER_POSITION_YEAR));
}

TEST_F(FootballAwarderTest, TheMvpLeadsUpToThreeCandidatesAndTheRookieOfTheYearIsARookie) {
    // A lone scorer becomes MVP and leaves the candidate list empty.
    Scores(60, 0, 90);
    voteForMvpPlayers(season, press, coachTeam->id, press);
    EXPECT_THAT(Holders(P::TITLE_PLAYER_MVP), ElementsAre(60));
    EXPECT_THAT(Holders(P::TITLE_PLAYER_MVP_CANDIDATE), IsEmpty());

    // The titles of the first vote would otherwise still be held and be counted as results of the
    // second.
    for (const auto& player : players) player->listTitles.clear();
    // This gives 11, 12, 71 and 72 points, while player 60 keeps his 90. Behind him the three
    // candidates are 62, 61 and 2; player 1 comes fourth with 11 and misses out, yet he wins the
    // rookie title as the only player set to that level.
    for (int index : {1, 2, 61, 62}) Scores(index, 0, 10 + index);
    Scores(63, 0, 1);
    players[1]->playerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    press.told.clear();

    voteForMvpPlayers(season, press, coachTeam->id, press);
    voteForRookieOfYear(season, press, coachTeam->id, press);

    EXPECT_THAT(Holders(P::TITLE_PLAYER_MVP), ElementsAre(60));
    EXPECT_THAT(Holders(P::TITLE_PLAYER_MVP_CANDIDATE), ElementsAre(2, 61, 62));
    EXPECT_THAT(Holders(P::TITLE_PLAYER_ROTY), ElementsAre(1));
    EXPECT_THAT(press.told, ElementsAre("mvp " + players[60]->id, "roty " + players[1]->id));
}

TEST_F(FootballAwarderTest, CoachOfTheYear) {
    struct Case {
        const char* what;
        int wins[3];
        int scored[3];
        int allowed[3];
        int winner;  // -1 for none
    };
    // In the third case team 0 won 10 games while scoring no more than it allowed, so it is
    // preferred to team 2 with 11 wins and more points than its opponents. In the last case two
    // teams won 8 games despite being outscored four to one, and still get nothing because half
    // the games is not a winning season.
    const Case cases[] = {
        {"13-3 beats any team of 12 wins or fewer", {12, 13, 12}, {0, 0, 0}, {0, 0, 0}, 1},
        {"of two 14-2 teams the first wins", {3, 14, 14}, {0, 0, 0}, {0, 0, 0}, 1},
        {"a winning team that beat its projection", {10, 9, 11}, {300, 300, 300}, {300, 100, 250}, 0},
        {"nobody beat the projection", {9, 12, 10}, {300, 400, 300}, {100, 100, 100}, -1},
        {"8 wins is not a winning season", {8, 8, 3}, {100, 100, 100}, {400, 400, 400}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int team = 0; team < 3; ++team) SetRecord(team, c.wins[team], c.scored[team], c.allowed[team]);
        // The fixture is shared by all cases, so a title or message from the previous one has to
        // go before the next vote.
        coachTeam->listTeamTitles.clear();
        press.told.clear();

        voteForCoachOfTheYear(season, *coachTeam, press);

        if (c.winner < 0) {
            EXPECT_THAT(press.told, IsEmpty());
            continue;
        }
        EXPECT_THAT(press.told, ElementsAre("coach " + season.GetListTeams().at(c.winner)->id));
        // The coach's club is index 0. It receives a title when it wins itself, and its list stays
        // empty when another club does, though the message goes out either way.
        EXPECT_EQ(coachTeam->listTeamTitles.size(), c.winner == 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace torvek
