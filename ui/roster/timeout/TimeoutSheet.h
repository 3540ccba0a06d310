#pragma once

#include <functional>
#include <memory>

#include "engine/basketball/roster/BasketballPlayer.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class BasketballGame;
class BasketballTeam;
class BoxscoreCell;

// The coach's seconds on the sideline: a countdown, the five on the floor, and who could replace them.
class TimeoutSheet : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int TIMEOUT_DURATION = 24;  // seconds

    VIEW(Label, RemainingDurationLabel);
    VIEW(Label, TimeoutHint);
    VIEW(Rows, Content);
    VIEW(Group, ReplacePlayerLayout);  // shown in place of the five
    VIEW(Label, ReplaceByTitle);
    VIEW(Rows, ReplaceSuggestionsContent);
    VIEW(Dropdown, ReplaceDropdown);

    // `team` is the game's own object for the coach's team.
    void Show(std::shared_ptr<BasketballTeam> team, std::shared_ptr<BasketballGame> game);
    void Hide(bool animate = true) override;
    void Dismiss() override;

    Q_INVOKABLE void HidePlayerSelection() { ReplacePlayerLayout.SetVisible(false); }
    Q_INVOKABLE void OnDropdownPlayerSelected();

    // The time is up, or the sheet was dismissed. Whoever opened it hides it.
    std::function<void()> onTimeoutEnd;

private:
    using GameBottomSheet::Show;

    void CountDown();
    void UpdatePlayersOnFloor();
    void SelectPlayer(std::shared_ptr<BasketballPlayer> player);
    void ReplacePlayerByAnother(const BasketballPlayer& player, const BasketballPlayer& replacement);
    BoxscoreCell& AddRow(Rows& rows, const std::shared_ptr<BasketballPlayer>& player);
    BasketballPlayerList Bench() const;

    std::shared_ptr<BasketballTeam> coachTeam;
    std::shared_ptr<BasketballGame> currentGame;
    std::shared_ptr<BasketballPlayer> selectedPlayer;
};

}  // namespace torvek
