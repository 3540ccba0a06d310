#pragma once

#include <memory>

#include "ui/kit/widgets/StatsChip.h"

namespace torvek {

class BasketballPlayer;

class IDraftPlayerCellListener {
public:
    virtual ~IDraftPlayerCellListener() = default;
    virtual void OnPlayerClick(const std::shared_ptr<BasketballPlayer>& player) = 0;
    virtual void OnFavoriteClick(const BasketballPlayer& player) = 0;
};

// A prospect of the draft class; drawn by ProspectRow.qml.
class DraftPlayerCell : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Label, PlayerName);
    VIEW(Label, PlayerUniversity);
    VIEW(Label, RatingLabel);
    VIEW(Toggle, FavoriteButton);
    VIEW(Rows, StatsChips);

    // Without a listener the row only shows the prospect, and has no star.
    void SetPlayer(IDraftPlayerCellListener* listener, std::shared_ptr<BasketballPlayer> player, bool isFavorite,
                   bool isRevealed, bool isDraftDay);

    Q_INVOKABLE void OnPlayerClick();
    Q_INVOKABLE void OnFavoriteClick();
    Q_INVOKABLE void OnUniversityClick();

private:
    void ShowSkills();

    std::shared_ptr<BasketballPlayer> Player;
    IDraftPlayerCellListener* listener = nullptr;
    bool isDraftDay = false;
};

}  // namespace torvek
