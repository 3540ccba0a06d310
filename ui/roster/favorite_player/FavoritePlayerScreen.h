#pragma once

#include "ui/kit/Gate.h"
#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/roster/player_details/PlayerCard.h"

namespace torvek {

// A rung of the favourite's ladder: its icon, its reward, and the link to the next one.
class FavoriteLevelCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Label, Reward);
    VIEW(Group, LevelIcon);
    VIEW(Group, LevelLink);
};

// The coach's favourite player: the goal that he works towards, and the levels that reaching goals lets the coach buy.
class FavoritePlayerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(PlayerCard, Card);
    VIEW(Label, LevelLabel);
    VIEW(Label, CurrentGoalLabel);
    VIEW(Label, GoalDescription);
    VIEW(Group, ProgressContainer);
    VIEW(Label, ProgressText);
    VIEW(Progress, ProgressBar);
    VIEW(Label, LevelUpButton);
    VIEW(Rows, ListLevelIcons);

    VIEW(GamePopup, LevelUpSuccessLayout);
    VIEW(Label, LevelUpSuccessText);
    VIEW(Label, LevelUpRewardText);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    Q_INVOKABLE ACTS void OnLevelUpClick();
    Q_INVOKABLE void OnLevelUpSuccessClick() { LevelUpSuccessLayout.Hide(); }
    Q_INVOKABLE void OnHelpClick();

private:
    void BuildLadder();
    void UpdateUi();
    void UpdateGoalUi();

    std::shared_ptr<BasketballPlayer> favoritePlayer;
    Gate levelUpGate;
};

}  // namespace torvek
