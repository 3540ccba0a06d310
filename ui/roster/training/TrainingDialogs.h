#pragma once

#include "engine/basketball/roster/BasketballPlayer.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class SportsTeam;

// Asks before training points are spent; drawn by TrainingSheet.qml.
class TrainingPriceSheet : public GameBottomSheet {
    Q_OBJECT

public:
    VIEW(Label, Title);
    VIEW(Label, Hint);
    VIEW(Label, AvailablePoints);
    VIEW(Label, TrainButton);

protected:
    void ShowPrice(int price, const SportsTeam& team);
};

// The next level of one skill.
class PlayerTrainingDialog : public TrainingPriceSheet {
public:
    static std::string NameOf(BasketballPlayer::TrainingType type);
    static std::string HintFor(const BasketballPlayer& player, BasketballPlayer::TrainingType type);

    void Show(const BasketballPlayer& player, const SportsTeam& team, BasketballPlayer::TrainingType type);

private:
    using TrainingPriceSheet::Show;
};

// The defense class that a player takes once in his career.
class PlayerDefenseTrainingDialog : public TrainingPriceSheet {
public:
    void SetPlayer(const BasketballPlayer& player, const SportsTeam& team);
};

}  // namespace torvek
