// Starting and playing the coach's game.
#include "engine/career/basketball/CoachGame.h"

#include <stdexcept>
#include <utility>

#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/core/DataContainer.h"
#include "engine/core/model/GameSettings.h"
#include "engine/core/services/IAnalyticsSender.h"
#include "engine/core/util/Require.h"
#include "engine/franchise/challenges/ChallengesEngine.h"
#include "platform/serial/Serial.h"

namespace torvek::CoachGame {
namespace {

// Builds a new game and copies the season's difficulty into it. Easy is what remains when neither
// hard nor extreme is set. These flags and the manual substitutions are set just here, so
// StartOrResume does not apply changed settings to a game that it resumes.
std::shared_ptr<BasketballGame> TipOff(std::shared_ptr<BasketballTeam> homeTeam,
                                       std::shared_ptr<BasketballTeam> visitorTeam, bool isBlacktopMode,
                                       const Season& season, const GameSettings& settings) {
    auto game = std::make_shared<BasketballGame>(std::move(homeTeam), std::move(visitorTeam), isBlacktopMode, false);
    game->isHardMode = season.isHardMode;
    game->isExtremeMode = season.isExtremeMode;
    game->IsEasyMode = !season.isHardMode && !season.isExtremeMode;
    game->HasManualSubsEnabled = settings.HasEnabledManualControl;
    return game;
}

// Ties a game to the running career. A resumed game goes through here as well, so its challenges
// pointer is set afresh to the live engine, and a level start is reported again on each resume.
void SeatCoach(BasketballGame& game, const Season& season) {
    DataContainer& data = DataContainer::Instance();
    game.CoachTeamId = data.getPlayerTeamId();
    game.ChallengesEngine = &ChallengesEngine::GetInstance();
    data.GetAnalyticsSender().OnLevelStart(season.currentDay);
}

}  // namespace

std::shared_ptr<BasketballGame> StartOrResume(BasketballSeason& season, const GameSettings& settings) {
    const std::string coachTeamId = DataContainer::Instance().getPlayerTeamId();
    const auto scheduled = season.GetTodayTeamGameScore(coachTeamId);
    // This check comes before the stored game is looked at, so a leftover game cannot be reopened
    // once today's result is counted.
    if (!scheduled || season.HasPlayedToday(coachTeamId)) throw std::logic_error("The coach has no game to play today");

    auto game = BasketballDataContainer::Instance().GetCurrentGame();
    // A stored game without a home team is treated like no game at all, and a new one is tipped
    // off.
    if (!game || !game->HomeTeam) {
        game = TipOff(season.getTeamById(scheduled->homeTeamId), season.getTeamById(scheduled->visitorTeamId), false,
                      season, settings);
    }
    SeatCoach(*game, season);
    return game;
}

std::shared_ptr<BasketballGame> StartStreetGame(const BasketballSeason& season,
                                                std::shared_ptr<BasketballTeam> streetTeam,
                                                const GameSettings& settings) {
    const auto coachTeam = season.getTeamById(DataContainer::Instance().getPlayerTeamId());
    // The deep copy keeps what happens to the players in a street game away from the coach's real
    // team. The street team is moved in, not copied.
    const auto game = TipOff(serial::DeepCopy(coachTeam), std::move(streetTeam), true, season, settings);
    SeatCoach(*game, season);
    // This has to follow SeatCoach, which sets the pointer.
    game->ChallengesEngine = nullptr;  // a street game counts for nothing in the career, its challenges included
    return game;
}

// The game is taken by value so that the coroutine shares its ownership and it stays alive while
// the challenges are being saved, even if the caller lets go of it.
Task<> SaveProgress(std::shared_ptr<BasketballGame> game) {
    if (Require(game, "game").IsBlacktopGame) co_return;
    BasketballDataContainer::Instance().SaveCurrentGame(game);
    co_await ChallengesEngine::GetInstance().SaveChallenges();
}

void SkipToEnd(BasketballGame& game) {
    // Cleared before playing on, and not set back afterwards.
    game.HasManualSubsEnabled = false;
    game.PlayToEnd();
}

}  // namespace torvek::CoachGame
