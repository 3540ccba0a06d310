#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketballPlayer;
class BasketGameStats;

// One player's row of a box score; drawn by BoxscoreRow.qml.
class BoxscoreCell : public Cell {
    Q_OBJECT

public:
    VIEW(Group, CellBackground);  // tinted for a starter
    VIEW(Label, PlayerJersey);
    VIEW(Label, PlayerName);
    VIEW(Toggle, IsPlaying);
    VIEW(Progress, PlayerStamina);
    VIEW(Label, PlayerPoints);
    VIEW(Label, PlayerRebounds);
    VIEW(Label, PlayerAssists);
    VIEW(Label, PlayerFg);

    // "Marsh (PG)".
    static std::string NameWithPosition(const BasketballPlayer& player, const std::vector<std::string>& positions);

    static bool IsPlayerHot(const BasketGameStats& stats, int quarter);
    static bool IsPlayerCold(const BasketGameStats& stats);

    // The figures read zero until UpdateStats.
    void SetPlayer(std::shared_ptr<BasketballPlayer> player, const std::vector<std::string>& positions, bool isStarter);
    void UpdateStats(const BasketGameStats& stats, bool isPlaying);

    std::shared_ptr<BasketballPlayer> Player;

private:
    void UpdateStamina();
};

}  // namespace torvek
