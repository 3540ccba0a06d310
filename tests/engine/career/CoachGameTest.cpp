/*
 * Checks how one game of a coach's career is started, finished and booked. The fixture takes one
 * autopilot step to reach a game day, and Play() carries that game from StartOrResume() through
 * SkipToEnd() to Close(), the call that writes the result into the league. After Close() the day
 * still has to be finished, so the autopilot must step on before another game can start. The tests
 * follow the result into saves, leaderboards, titles and the budget, and end with a street game
 * that must leave the career untouched.
 */
#include <gtest/gtest.h>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/career/ICareerReporter.h"
#include "engine/career/SeasonEnd.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/model/GameSettings.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/serial/Serial.h"
#include "tests/support/career/Career.h"

namespace torvek {
namespace {

// Records the scores and suffixes posted, so a test can tell what was sent and how often.
struct Leaderboards : ICareerReporter {
    void PostGameStatsOnLeaderboard(const SportsTeam&, int gameScore, int, int, int) override {
        scores.push_back(gameScore);
    }
    void PostSeasonScoreOnLeaderboard(int, const std::string& suffix) override { suffixes.push_back(suffix); }
    void OnSeasonEnded() override {}
    void SendEvent(std::string_view, const AnalyticsArgs&) override {}

    std::vector<int> scores;
    std::vector<std::string> suffixes;
};

class TheCoachGame : public testing::Test, public test::Career {
protected:
    TheCoachGame() { pilot->Step(); }

    // Plays today's game to the result asked for, and gives the coach's points.
    int Play(bool shouldWin) {
        const auto game = CoachGame::StartOrResume(League(), settings);
        CoachGame::SkipToEnd(*game);
        // Swapping the two scores turns the result round, and it must be done before Close() books
        // it. If the coach trails 90 to 100 and should win, the swap gives 100 to 90, and
        // winnerScore() returns the coach's 100.
        if ((game->winnerTeam()->id == CoachTeam().id) != shouldWin) {
            std::swap(game->HomeTeamScore, game->VisitorTeamScore);
        }
        CoachGame::Close(League(), *game, settings);
        return shouldWin ? game->winnerScore() : game->loserScore();
    }

    static int CountFinalsMvps(const BasketballPlayerList& players) {
        int titles = 0;
        for (const auto& player : players)
            titles += std::ranges::count(player->listTitles, BasketballPlayer::TITLE_CUP_MVP);
        return titles;
    }

    GameSettings settings;
};

TEST_F(TheCoachGame, CountsOnceAndLeavesTheDayToBeFinished) {
    settings.HasEnabledManualControl = true;
    const auto game = CoachGame::StartOrResume(League(), settings);
    EXPECT_TRUE(game->IsEasyMode && game->HasManualSubsEnabled);
    EXPECT_THROW(CoachGame::Close(League(), *game, settings), std::logic_error);

    CoachGame::SkipToEnd(*game);
    CoachGame::SaveProgress(game).Wait();
    CoachGame::Close(League(), *game, settings);
    // The second Close() must change nothing: wins and losses still add up to 1.
    CoachGame::Close(League(), *game, settings);
    Restart();

    EXPECT_TRUE(League().hasToFinishDay);
    EXPECT_FALSE(store.GetCurrentGame());
    EXPECT_EQ(CoachTeam().overallWins + CoachTeam().overallLosses, 1);
    EXPECT_EQ(League().GetTodayTeamGameScore(CoachTeam().id)->finalHomeTeamScore, game->HomeTeamScore);
    EXPECT_THROW(CoachGame::StartOrResume(League(), settings), std::logic_error);
}

TEST_F(TheCoachGame, ReachesTheLeaderboardsOnlyWhenTheUserWantsIt) {
    const auto leaderboards = std::make_shared<Leaderboards>();
    ICareerReporter::Plug(leaderboards);
    League().isHardMode = true;
    Play(true);
    SeasonEnd::PostSeasonScoreOnLeaderboards(League(), settings);
    // Finishes the day, so that the next Play() finds a new game. Nothing may have been posted up
    // to here, as leaderboards were off.
    pilot->Step();

    settings.HasEnabledLeaderboards = true;
    const int points = Play(false);
    SeasonEnd::PostSeasonScoreOnLeaderboards(League(), settings);
    EXPECT_EQ(leaderboards->scores, std::vector{points});
    EXPECT_EQ(leaderboards->suffixes, std::vector<std::string>{"_hard"});
}

TEST_F(TheCoachGame, ALongFinalHasOneMostValuablePlayerWhoIsAChampion) {
    int finalGames = 0;
    while (!League().isSeasonComplete()) {
        if (pilot->NextMove() != Autopilot::Move::PlayGame) {
            pilot->Step();
            continue;
        }
        EXPECT_EQ(CountFinalsMvps(League().GetAllListPlayers()), 0);
        const bool isFinal = !League().listPlayoffsFinaleTeamIds.empty();
        // The counter goes up for games of the final only, as || stops early otherwise. Games 1 to
        // 3 are lost and 4 to 7 won, so the series ends 4 to 3 after 7 games.
        Play(!isFinal || ++finalGames > 3);
    }

    EXPECT_EQ(finalGames, 7);
    EXPECT_EQ(CountFinalsMvps(League().GetAllListPlayers()), 1);
    EXPECT_EQ(CountFinalsMvps(CoachTeam().ListPlayers), 1);

    const SeasonReview review = SeasonEnd::Review(League());
    EXPECT_EQ(review.finalPlace, 1);
    const double budget = CoachTeam().teamMoney;
    pilot->Step();
    EXPECT_EQ(review.budgetBonus, 1.5);
    EXPECT_EQ(CoachTeam().teamMoney, budget + 1.5);
}

TEST_F(TheCoachGame, AStreetGameLeavesTheCareerAlone) {
    ChallengesEngine& challenges = ChallengesEngine::GetInstance();
    challenges.GenerateChallengeFromModel({.Type = ChallengeType::SCORE_POINTS, .XMinValue = 500, .XMaxValue = 500},
                                          true);
    const auto progress = [&] {
        std::vector<float> all;
        for (const auto& challenge : challenges.GetDailyChallenges()) all.push_back(challenge->Progress);
        return all;
    };
    const std::vector<float> progressBefore = progress();
    const std::string before = serial::ToJson(store.GetSeason());
    // The opponent is a deep copy, so the street game cannot change the league's own team.
    const auto game = CoachGame::StartStreetGame(League(), serial::DeepCopy(League().ListTeams.back()), settings);
    CoachGame::SkipToEnd(*game);
    CoachGame::SaveProgress(game).Wait();

    EXPECT_FALSE(store.GetCurrentGame());
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole seasons.
    EXPECT_TRUE(serial::ToJson(store.GetSeason()) == before);
    EXPECT_EQ(progress(), progressBefore);
}

}  // namespace
}  // namespace torvek
