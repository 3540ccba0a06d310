// Playing the game: the loop, and all that interrupts it.
#include "ui/shell/live_game/GameScreen.h"

#include <utility>

#include "engine/basketball/IOnCourtPersonaEngine.h"
#include "engine/basketball/match/BasketballGame.h"
#include "engine/basketball/match/BasketballGameDay.h"
#include "engine/basketball/match/BasketballGameScore.h"
#include "engine/basketball/match/BlacktopTeams.h"
#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/basketball/season/BasketballSeason.h"
#include "engine/career/basketball/CoachGame.h"
#include "engine/core/services/AnalyticsConstants.h"
#include "engine/core/util/Require.h"

namespace torvek {

REGISTER_SCREEN(GameScreen, "GameScreen");

std::string_view GameScreen::GetScreenNameForAnalytics() const {
    return AnalyticsConstants::SCREEN_GAME;
}

void GameScreen::OnNavigateTo(INavigationArgs args, bool fromBack) {
    // Returning from another screen keeps currentGame and the boxscore as they were; going on
    // would set up a game and start a loop again.
    if (fromBack) return;
    ScoreboardScreen::OnNavigateTo(args, fromBack);
    settings = GetGameSettings();
    onCourtPersonaEngine = BasketballDataContainer::Instance().getOnFieldPersonaEngine();
    if (onCourtPersonaEngine) onCourtPersonaEngine->OnTextDisplayed();  // a line left from an earlier game

    // Set before the game is chosen, because StartStreetGame dereferences blacktopTeamId.
    if (const auto* street = args.As<BlacktopArgs>()) blacktopTeamId = street->TeamId;
    try {
        currentGame = IsBlacktopMode() ? StartStreetGame() : CoachGame::StartOrResume(*season, settings);
    } catch (const std::exception& error) {
        Logger::LogException(error);
        // When the start throws, currentGame is not assigned, so nothing below, which dereferences
        // it, may run.
        return Finish();
    }
    homeTeam = currentGame->HomeTeam;
    visitorTeam = currentGame->VisitorTeam;
    const bool isCoachAtHome = homeTeam->id == coachTeam->id;

    LeagueControls.SetVisible(!IsBlacktopMode());
    TimeoutSheet.onTimeoutEnd = [this] { OnTimeoutEnd(); };
    CoachingStyleSheet.CoachTeam = isCoachAtHome ? homeTeam : visitorTeam;
    CoachingStyleSheet.ShouldSave = false;
    UpdateHeaderUi();
    // Needs homeTeam and visitorTeam from above. It also builds the rows before the loop starts,
    // since the loop plays its first action without waiting.
    SelectBoxscoreTeam(isCoachAtHome);
    RunGameLoop();
}

// Expects blacktopTeamId to be set. What is thrown here is caught in OnNavigateTo, which logs it
// and finishes the screen.
std::shared_ptr<BasketballGame> GameScreen::StartStreetGame() const {
    const BlacktopTeams streetTeams = BlacktopTeams::Load();
    const BlacktopTeam& definition = Require(streetTeams.GetTeamById(*blacktopTeamId), "the street team");
    return CoachGame::StartStreetGame(*season, BlacktopTeams::CreateBlacktopTeam(*season, *coachTeam, definition),
                                      settings);
}

// Leaving the screen ends it too, like every wait of a screen.
void GameScreen::RunGameLoop() {
    shouldStopGameLoop = false;
    PauseButton.SetOn(false);
    // A new number retires a loop still waiting in Delay. If loop 3 sleeps while the game is
    // paused and quickly resumed, shouldStopGameLoop is false again when it wakes, but currentLoop
    // is 4, so loop 3 ends and only loop 4 plays on.
    const int loop = ++currentLoop;
    while (loop == currentLoop && !shouldStopGameLoop) {
        co_await OnNextPlayClick();
        // Checked after the action is saved and before the delay, so a finished game goes to its
        // score without another wait.
        if (currentGame->IsFinished) co_return CheckToCloseGame();
        co_await Delay(settings.HasEnabledSlowGames ? GAMELOOP_DURATION_SLOW : GAMELOOP_DURATION);
    }
}

Task<> GameScreen::OnNextPlayClick() {
    currentGame->playNextAction(onCourtPersonaEngine);
    // Drawn before the save starts, so the action shows without waiting for the save to complete.
    UpdateInGameUi();
    return CoachGame::SaveProgress(currentGame);
}

void GameScreen::OnPauseOrResumeClick() {
    // A timeout also leaves shouldStopGameLoop true, so without this test a tap would count as a
    // resume and play on behind the sheet. A skip must finish its save first.
    if (skipping.IsBusy() || TimeoutSheet.IsShown()) return;
    if (shouldStopGameLoop) return RunGameLoop();
    shouldStopGameLoop = true;
    // Switched on before the update below, because DescribeStateOfPlay reads this button to tell
    // that the game is paused.
    PauseButton.SetOn(true);
    UpdateInGameUi();
}

void GameScreen::OnTimeoutClick() {
    if (shouldStopGameLoop || currentGame->IsFinished || !currentGame->CanAskForTimeout()) return;
    currentGame->AskForTimeout();
    shouldStopGameLoop = true;
    TimeoutSheet.Show(CoachingStyleSheet.CoachTeam, currentGame);
}

void GameScreen::OnTimeoutEnd() {
    // The end of one timeout may be reported twice. The second call finds the sheet hidden and
    // stops here, so OnTimeoutDone is not repeated and no extra loop starts.
    if (!TimeoutSheet.IsShown()) return;
    TimeoutSheet.Hide();
    CoachingStyleSheet.Hide(false);
    CoachingStyleSheet.StrategyPicker.Hide();
    // Must come before RunGameLoop, which plays the next action at once.
    currentGame->OnTimeoutDone();
    RunGameLoop();
}

void GameScreen::OnSkipQuarterClick() {
    // The pass is held across the awaited save, so another skip or a tap on pause does nothing
    // meanwhile.
    const auto pass = skipping.TryEnter();
    if (!pass || IsBlacktopMode()) co_return;
    shouldStopGameLoop = true;
    currentGame->PlayRestOfQuarter();
    auto save = CoachGame::SaveProgress(currentGame);
    co_await save;
    // A game that was paused before the skip runs on after it, as RunGameLoop clears both the stop
    // flag and the pause button.
    RunGameLoop();
}

void GameScreen::OnSkipGameClick() {
    const auto pass = skipping.TryEnter();
    if (!pass) co_return;
    // Keeps a waiting loop from playing on while the save is awaited.
    shouldStopGameLoop = true;
    CoachGame::SkipToEnd(*currentGame);
    auto save = CoachGame::SaveProgress(currentGame);
    co_await save;
    CheckToCloseGame();
}

void GameScreen::CheckToCloseGame() {
    // The loop and a skip can both arrive here with a finished game. The exchange runs only once
    // IsFinished is true, and lets just the first caller through, so the game is closed and the
    // screen replaced once.
    if (!currentGame->IsFinished || std::exchange(isFinishingGame, true)) return;
    // Guarded, so that a failure while closing does not keep the player from the score screen.
    if (!IsBlacktopMode()) Logger::Guarded([this] { CoachGame::Close(*season, *currentGame, settings); });
    ReplaceWith("GameScoreScreen", DescribeResult());
}

GameScoreArgs GameScreen::DescribeResult() const {
    if (IsBlacktopMode()) {
        // The score of a street game is built from the game itself, while a league game is found
        // below through the season's current game day. That lookup runs after CoachGame::Close, so
        // the day must still be the one just played.
        const auto gameScore = std::make_shared<BasketballGameScore>();
        gameScore->initFromGame(currentGame.get());
        return {.BlacktopTeam = visitorTeam,
                .BlacktopGameScore = gameScore,
                .BlacktopTeamId = *blacktopTeamId,
                .HasJustEnded = true};
    }
    const auto gameDay = season->GetCurrentGameDay();
    const auto gameScore = Require(gameDay, "today's games").GetGameScoreByTeamId(coachTeam->id);
    return {.GameDayId = gameDay->id, .GameScoreId = Require(gameScore, "the coach's game").id, .HasJustEnded = true};
}

}  // namespace torvek

#include "moc_GameScreen.cpp"
