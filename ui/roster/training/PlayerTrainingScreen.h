#pragma once

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/roster/player_details/PlayerCard.h"
#include "ui/roster/training/TrainingDialogs.h"

namespace torvek {

// One skill: how far it has been trained, and what the next level costs.
class PlayerTrainingCard : public Cell {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Progress, LevelStars);
    VIEW(Label, TrainButton);
    VIEW(Label, Hint);

    void SetTraining(const SportsTeam& coachTeam, const BasketballPlayer& player, BasketballPlayer::TrainingType type);
};

// Spends the club's training points on a player of its roster or its farm team.
class PlayerTrainingScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    VIEW(PlayerCard, Card);
    VIEW(Label, TrainingPoints);
    VIEW(Rows, listCards);
    VIEW(PlayerTrainingDialog, TrainingDialog);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;

    void OnTrainingPlayerClick(BasketballPlayer::TrainingType type);
    Q_INVOKABLE ACTS void OnValidateTrainingClick();

private:
    void UpdateUi();

    std::shared_ptr<BasketballPlayer> selectedPlayer;
    BasketballPlayer::TrainingType selectedTrainingType = BasketballPlayer::TrainingType::Shooting;
};

}  // namespace torvek
