/*
 * Declares the list of saved careers and its cells, whose callbacks the screen fills in. Deleting
 * takes two steps: a cell's delete stores the save in selectedGameSave and shows a dialog, and
 * confirming there deletes that save and rebuilds the list.
 */
#pragma once

#include "engine/core/model/GameSaveMetadata.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {

class GameSaveCell : public Cell {
    Q_OBJECT

public:
    VIEW(Picture, TeamLogo);
    VIEW(Label, TeamName);
    VIEW(Label, TeamCurrentDay);

    void SetGameSave(const GameSaveMetadata& metadata);
    // onDelete must be set before this runs, as calling an empty std::function throws.
    Q_INVOKABLE void OnDeleteSaveClick() { onDelete(); }

    std::function<void()> onDelete;
};

// The list of careers, to open or delete one.
class LoadGamesScreen : public AbstractScreen {
    Q_OBJECT

public:
    VIEW(Rows, Content);
    VIEW(Label, GoneNotice);
    VIEW(GameBottomSheet, DeleteSaveDialog);

    void OnNavigateTo(INavigationArgs, bool) override { UpdateUi(); }
    std::string_view GetScreenNameForAnalytics() const override { return {}; }

    Q_INVOKABLE ACTS void OnValidateDeleteClick();

private:
    void UpdateUi();
    void OnSaveClick(const GameSaveMetadata& metadata);
    void OnDeleteClick(const GameSaveMetadata& gameSave);

    GameSaveMetadata selectedGameSave;
};

}  // namespace torvek
