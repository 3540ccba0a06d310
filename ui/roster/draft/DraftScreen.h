#pragma once

#include <optional>

#include "ui/kit/navigation/AbstractPlayerScreen.h"
#include "ui/roster/draft/DraftSheets.h"

namespace torvek {

// The draft board, where the coach marks the prospects to scout, and on draft day the draft itself. DraftDay holds
// the picks, so leaving the screen drops them; this class only paces them.
class DraftScreen : public AbstractPlayerScreen, public IDraftPlayerCellListener {
    Q_OBJECT

public:
    VIEW(Label, DraftTitle);
    VIEW(Group, BackButton);
    VIEW(Group, FilterButton);
    VIEW(Label, DraftHint);
    VIEW(Group, PlayersList);
    VIEW(Rows, Content);

    VIEW(Group, DraftDayHint);
    VIEW(Picture, CoachTeamLogo);
    VIEW(Picture, CoachTeamBackground);
    VIEW(Label, CoachDraftTurnLabel);

    VIEW(Label, PickLabel);
    VIEW(Progress, RoundProgress);
    VIEW(Group, LoadingScreen);
    VIEW(Label, LoadingTitle);
    VIEW(Picture, LoadingImage);
    VIEW(Group, DraftYourTurnLayout);

    VIEW(DraftFilterSheet, DraftFilterSheet);
    VIEW(DraftDetailsDialog, DraftDetailsDialog);
    VIEW(DraftPlayerCell, DraftDetailsPlayerCell);

    void OnNavigateTo(INavigationArgs args, bool fromBack) override;
    std::string_view GetScreenNameForAnalytics() const override;
    void OnBackKey() override;

    void OnPlayerClick(const std::shared_ptr<BasketballPlayer>& player) override;
    void OnFavoriteClick(const BasketballPlayer& player) override;

    Q_INVOKABLE void OnFilterApplied();
    Q_INVOKABLE ACTS void OnStartDraftDayClick();
    Q_INVOKABLE ACTS void OnDraftPlayerClick();
    Q_INVOKABLE void CloseDetailsDialog() { DraftDetailsDialog.Hide(); }

private:
    enum class Stage { Board, Introduction, ComputerPick, CoachPick };

    void EnterStage(Stage next);
    void DisplayIntroduction();
    void DisplayPlayersList();
    void DisplayTurn();

    Task<> PlayDraft();
    Task<> GeneratePickForTeam(std::shared_ptr<BasketballTeam> team);
    Task<> BeginCoachTurn();
    void FinishDraft();

    std::optional<DraftDay> draft;
    Stage stage = Stage::Board;
    BasketballPlayerList boardOrder;  // fixed for the visit, so that rows do not jump when one is starred
    std::shared_ptr<BasketballPlayer> selectedPlayer;
};

}  // namespace torvek
