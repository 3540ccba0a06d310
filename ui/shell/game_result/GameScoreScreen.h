#pragma once

#include "ui/roster/box_score/GameSummaryCard.h"
#include "ui/shell/scoreboard/ScoreboardScreen.h"

namespace torvek {

// The result of a league game, a street game or an online game: the box scores, or the team totals.
class GameScoreScreen : public ScoreboardScreen {
    Q_OBJECT

public:
    VIEW(Label, WinningTeamLabel);
    VIEW(Toggle, HasCoachWon);
    VIEW(Toggle, Celebrates);  // a win that has just been played
    VIEW(Group, ShareButton);
    VIEW(Group, GameSummaryToolbarButton);
    VIEW(Group, Boxscore);  // with its header and the tabs
    VIEW(GameSummaryCard, GameSummaryCard);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE void SetSelectedTeam(bool isHome);
    Q_INVOKABLE void OnToggleGameSummaryClick();
    Q_INVOKABLE void OnShareGameScoreClick();

private:
    bool IsLeagueGame() const { return !IsBlacktopMode() && !isMpMode; }

    void FindGame(const GameScoreArgs& args);
    void UpdateGamescoreUi();
    std::string WinnerName(bool hasHomeTeamWon) const;

    std::shared_ptr<BasketballGameScore> currentGamescore;
    bool isMpMode = false;
    bool hasJustEnded = false;
};

}  // namespace torvek
