// The bookkeeping after the coach's game.
#include <algorithm>
#include <stdexcept>

#include "engine/basketball/IBasketballNarrative.h"
#include "engine/basketball/awards/BasketPlayerGoalMetadata.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballPlayoffsEngine.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/ICareerReporter.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "engine/franchise/goals/PlayerGoalsEngine.h"
#include "platform/Log.h"

namespace torvek::CoachGame {
namespace {

// One team's half of a game.
struct Side {
    // An id that is not the home team's is taken to be the visitor's, without a check, so the
    // caller must pass one of the two. Pass a std::string: a string literal would convert to bool
    // and pick the other constructor.
    Side(const BasketballGame& game, const std::string& teamId) : Side(game, game.HomeTeam->id == teamId) {}
    Side(const BasketballGame& game, bool isHome)
        : team(isHome ? *game.HomeTeam : *game.VisitorTeam),
          boxScores(isHome ? game.homeTeamStats : game.visitorTeamStats),
          score(isHome ? game.HomeTeamScore : game.VisitorTeamScore),
          hasWon(game.winnerTeam()->id == team.id) {}

    // Both references point into the game, so a Side must not outlive it. The team has to stay
    // declared ahead of hasWon, because members are initialised in this order and hasWon reads
    // team.id.
    const BasketballTeam& team;
    const BoxScores& boxScores;
    int score;
    bool hasWon;
};

void SendGameAnalytics(const Season& season, const BasketballGame& game, const Side& coach) {
    // The scores go out as home and visitor, not as coach and opponent; the coach's own result is
    // told by hasWon alone.
    const AnalyticsArgs scores = {{AnalyticsConstants::ARG_GAME_HOME_SCORE, std::to_string(game.HomeTeamScore)},
                                  {AnalyticsConstants::ARG_GAME_VISITOR_SCORE, std::to_string(game.VisitorTeamScore)}};
    DataContainer::Instance().GetAnalyticsSender().OnLevelComplete(coach.hasWon, season.currentDay, scores);
}

void AddPersonaMessages(const Season& season, const BasketballGame& game, const BasketballGameScore& gameScore) {
    DataContainer& data = DataContainer::Instance();
    data.GetPersonaEngine<IBasketballPersonaEngine>().generateMessagesForGame(
        data.GetStringProvider(), gameScore, *game.HomeTeam, *game.VisitorTeam, season.isInPlayoffs(),
        data.getPlayerTeamId());
}

void UnlockPlayerGoals(const Side& coach) {
    PlayerGoalsEngine& goals = PlayerGoalsEngine::GetInstance();
    const auto favorite = coach.team.getPlayerById(goals.GetFavoritePlayerId());
    // The favourite may have left the team, or have no line in this box score. Leaving here also
    // keeps the at() below from throwing.
    if (!favorite || !coach.boxScores.contains(favorite->id)) return;

    const std::optional<PlayerGoal> goal = goals.GetPlayerGoal(*favorite);
    const auto* metadata = goal ? goals.GetPlayerGoalMetadata<BasketPlayerGoalMetadata>(*goal) : nullptr;
    // A player without a goal, or a goal without metadata, counts as 0 and leaves the counter
    // alone. If CountIn finds 3, the counter moves by 3 at once. Winning or losing plays no part.
    const int count = metadata ? metadata->CountIn(coach.boxScores.at(favorite->id)) : 0;
    if (count > 0) goals.IncrementGoalCounter(*favorite, count);
}

void SendBackendStats(const Side& coach) {
    ICareerReporter* reporter = ICareerReporter::Find();
    if (!reporter) return;

    // The three maxima are taken separately and may belong to different players. With lines of 30
    // points, 4 assists, 6 rebounds and 12 points, 11 assists, 3 rebounds, the report carries 30,
    // 11 and 6. An empty box score reports zeros.
    int mostPoints = 0;
    int mostAssists = 0;
    int mostRebounds = 0;
    for (const auto& [playerId, stats] : coach.boxScores) {
        mostPoints = std::max(mostPoints, stats.PointsMade());
        mostAssists = std::max(mostAssists, stats.assists);
        mostRebounds = std::max(mostRebounds, stats.ReboundsMade());
    }
    reporter->PostGameStatsOnLeaderboard(coach.team, coach.score, mostPoints, mostAssists, mostRebounds);
}

// The best winner of the game that decides the final is its most valuable player.
void AddPlayerTitles(const BasketballSeason& season, const BasketballGame& game) {
    if (!season.isInPlayoffs() || season.listPlayoffsFinaleTeamIds.empty()) return;

    const Side winner(game, game.winnerTeam()->id);
    const auto record = season.getTeamStatsById(winner.team.id);
    // The wins must equal the required number exactly. If 4 were required, a winner standing at 3
    // would bring no title yet. Close therefore calls this after UpdateTeamsFromGame, so that the
    // record is read once this game has been booked.
    if (!record || record->playoffsWins != BasketballPlayoffsEngine::WinsRequired(season)) return;

    // When two players share the highest GameSuccess, the first in the box score's order is
    // chosen.
    const auto best =
        std::ranges::max_element(winner.boxScores, {}, [](const auto& line) { return line.second.GameSuccess; });
    if (best == winner.boxScores.end()) return;
    if (const auto player = winner.team.getPlayerById(best->first)) player->addTitle(BasketballPlayer::TITLE_CUP_MVP);
}

}  // namespace

void Close(BasketballSeason& season, const BasketballGame& game, const GameSettings& settings) {
    if (!game.IsFinished || game.IsBlacktopGame) throw std::logic_error("Only a finished league game can be closed");

    DataContainer& data = DataContainer::Instance();
    const Side coach(game, data.getPlayerTeamId());
    // Closing twice would add the result, the goal counts and the challenge progress a second
    // time, so a counted game ends here before anything is reported or changed.
    if (season.HasPlayedToday(coach.team.id)) return;

    Logger::Guarded([&] { SendGameAnalytics(season, game, coach); });
    BasketballGameScore gameScore;
    gameScore.initFromGame(&game);
    // Runs before the season is updated, so the messages see the teams and the playoffs state as
    // they were before this result was booked. The same gameScore is entered in the season below.
    Logger::Guarded([&] { AddPersonaMessages(season, game, gameScore); });

    season.UpdateTeamsFromGame(game, coach.team.id, &data.GetPostmanEngine(), data.GetAnalyticsSender());
    season.UpdateGameScoreForTeamAndDay(gameScore);
    season.prepareToFinishDay();

    UnlockPlayerGoals(coach);
    ChallengesEngine::GetInstance().OnCoachGameEnded(coach.hasWon, season.currentDay);
    if (settings.HasEnabledLeaderboards) Logger::Guarded([&] { SendBackendStats(coach); });
    // Must come before SaveSeason, so that a title won in this game is part of the same save.
    AddPlayerTitles(season, game);

    BasketballDataContainer& store = BasketballDataContainer::Instance();
    store.SaveSeason(true);
    // The stored game is dropped only after the season is saved. If the process stops in between,
    // the result is kept and StartOrResume refuses to replay the day; in the other order both the
    // result and the game could be lost.
    store.SaveCurrentGame(nullptr);
}

}  // namespace torvek::CoachGame
