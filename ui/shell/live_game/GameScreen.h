#pragma once

#include "ui/kit/Gate.h"
#include "ui/roster/strategies/CoachingStyleSheet.h"
#include "ui/roster/timeout/TimeoutSheet.h"
#include "ui/shell/live_game/OnCourtPersonaCard.h"
#include "ui/shell/scoreboard/ScoreboardScreen.h"

namespace torvek {

class BoxscoreCell;
class IOnCourtPersonaEngine;

// The coach's game of the day, or a street game, played on screen an action at a time. A league game is saved after
// every action, so it may be left at any moment.
class GameScreen : public ScoreboardScreen {
    Q_OBJECT

public:
    static constexpr Clock::Milliseconds GAMELOOP_DURATION{200};
    static constexpr Clock::Milliseconds GAMELOOP_DURATION_SLOW{400};

    VIEW(Group, LeagueControls);  // the clock, the timeouts, the strategies and the skips: a street game has none
    VIEW(Label, CurrentQuarterLabel);
    VIEW(Toggle, IsOvertime);
    VIEW(Progress, RemainingDurationProgressBar);
    VIEW(Label, RemainingTimeoutLabel);
    VIEW(Toggle, PauseButton);  // on while paused
    VIEW(Label, StateOfPlayLabel);
    VIEW(OnCourtPersonaCard, OnCourtPersonaCard);
    VIEW(TimeoutSheet, TimeoutSheet);
    VIEW(CoachingStyleSheet, CoachingStyleSheet);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void OnPauseOrResumeClick();
    Q_INVOKABLE ACTS void OnTimeoutClick();
    Q_INVOKABLE void OnTimeoutEnd();
    Q_INVOKABLE ACTS void OnSkipQuarterClick();
    Q_INVOKABLE ACTS void OnSkipGameClick();
    Q_INVOKABLE void SelectBoxscoreTeam(bool isHomeTeam);

private:
    // Playing.
    std::shared_ptr<BasketballGame> StartStreetGame() const;
    void RunGameLoop();
    Task<> OnNextPlayClick();
    void CheckToCloseGame();
    GameScoreArgs DescribeResult() const;

    // Showing.
    void InitBoxscore();
    void UpdateInGameUi();
    void UpdateCommentary();
    void UpdateClock();
    void UpdatePlayersList();
    std::string DescribeStateOfPlay() const;
    const BasketballTeam& ShownTeam() const { return isHomeTeamSelectedBoxscore ? *homeTeam : *visitorTeam; }

    std::shared_ptr<BasketballGame> currentGame;
    IOnCourtPersonaEngine* onCourtPersonaEngine = nullptr;
    GameSettings settings;
    Gate skipping;
    int currentLoop = 0;  // a loop that is no longer the current one ends, so two never tick at once
    bool shouldStopGameLoop = false;
    bool isFinishingGame = false;
    bool isHomeTeamSelectedBoxscore = true;
};

}  // namespace torvek
