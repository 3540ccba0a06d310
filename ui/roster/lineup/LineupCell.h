#pragma once

#include <array>

#include "ui/kit/QuorvelComponent.h"

namespace torvek {

class BasketballPlayer;
class GenericStringPickerPopup;
class PlayerProfile;
class SportsTeam;

// What the five columns of a player list show. The coach's choice is kept in his profile.
enum class StatsDisplay { Grades, GeneralStats };

// A player in any list of players; drawn by LineupRow.qml.
class LineupCell : public Cell {
    Q_OBJECT

public:
    VIEW(Label, PlayerPositionLabel);
    VIEW(Label, PlayerName);
    VIEW(Label, PlayerDetail);
    VIEW(Label, OfferMark);
    VIEW(Label, Shooting);
    VIEW(Label, Threes);
    VIEW(Label, Rebounds);
    VIEW(Label, Passing);
    VIEW(Label, Defense);
    VIEW(Group, SwapButton);
    VIEW(Group, ClearButton);

    // The letters of his five skills, in the order of the columns.
    static std::array<std::string, 5> GradesOf(const BasketballPlayer& player);

    // In roster mode the second line is his contract, otherwise his age and level.
    void SetPlayer(const BasketballPlayer& player, const QColor& color, bool isRosterMode, StatsDisplay statsDisplay);
    // Marks him while he holds an offer of the coach that he has not answered yet: for the lists where one can wait.
    void MarkPendingOffer(const BasketballPlayer& player, const SportsTeam& coachTeam);
    void EnableSwapButton(std::function<void()> handler);
    void EnableClearButton(std::function<void()> handler);

    Q_INVOKABLE void OnSwapClick() { onSwap(); }
    Q_INVOKABLE void OnClearClick() { onClear(); }

private:
    std::function<void()> onSwap;
    std::function<void()> onClear;
};

// The labels over those columns, and the choice of what they show; drawn by LineupHeader.qml.
class StatsHeader : public QuorvelComponent {
    Q_OBJECT

public:
    VIEW(Rows, StatsHeaderLabels);

    static StatsDisplay FavoriteOf(const PlayerProfile& profile);

    // Asks the coach, and saves the answer in his profile.
    static Task<> PickDisplay(GenericStringPickerPopup* popup);

    void SetDisplay(StatsDisplay statsDisplay);
};

}  // namespace torvek
