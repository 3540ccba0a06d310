#include "ui/shell/load_games/LoadGamesScreen.h"

#include "engine/core/DataContainer.h"
#include "platform/DataFolder.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/kit/theme/TeamUiUtils.h"
#include "ui/shell/folder_gone/FolderGoneScreen.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(LoadGamesScreen, "MainMenu/LoadGamesScreen");

void GameSaveCell::SetGameSave(const GameSaveMetadata& metadata) {
    const bool hasTeam = !metadata.TeamName.empty();
    TeamLogo.SetSprite(hasTeam ? TeamUiUtils::GetTeamLogo(metadata.TeamLogo) : "gfx/app_icon");
    TeamName.SetText(hasTeam ? metadata.TeamName : GetString("load_game_no_team"));
    TeamCurrentDay.SetText(GetString("day_formatter", metadata.SeasonDay + 1));
}

// A data folder that has gone holds the careers where it went: they are neither listed from what stands at its path
// nor said to be none.
void LoadGamesScreen::UpdateUi() {
    Content.Clear();
    const bool isGone = DataFolder::IsGone();
    GoneNotice.SetVisible(isGone);
    if (isGone) return GoneNotice.SetText(FolderGoneScreen::Notice());
    const auto saves = DataContainer::Instance().GetListGameSaves();
    if (!saves) return;
    for (const GameSaveMetadata& save : *saves) {
        auto& cell = Content.Add<GameSaveCell>();
        cell.SetGameSave(save);
        cell.onClick = [this, save] { OnSaveClick(save); };
        cell.onDelete = [this, save] { OnDeleteClick(save); };
    }
}

// Straight into the game: only the loading scene makes a backup.
void LoadGamesScreen::OnSaveClick(const GameSaveMetadata& metadata) {
    if (DataFolder::IsGone()) return;
    DataContainer::Instance().SetGameSaveId(metadata.GameId);
    Manager().DisplayScene(Scenes::GAME);
}

void LoadGamesScreen::OnDeleteClick(const GameSaveMetadata& gameSave) {
    selectedGameSave = gameSave;
    DeleteSaveDialog.Show();
}

void LoadGamesScreen::OnValidateDeleteClick() {
    auto deletion = DataContainer::Instance().DeleteGameSave(selectedGameSave);
    co_await deletion;
    UpdateUi();
}

}  // namespace torvek

#include "moc_LoadGamesScreen.cpp"
