#include "ui/shell/main_menu/MainMenuScreen.h"

#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/OsHelpers.h"
#include "platform/AppSettings.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/folder_gone/FolderGoneScreen.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(MainMenuScreen, "MainMenu/MainMenuScreen");

// Once the data folder has gone, nothing is read from what stands at its path, nor played: the careers are where it
// went, not lost.
void MainMenuScreen::OnNavigateTo(INavigationArgs, bool) {
    const bool isGone = DataFolder::IsGone();
    ContinueButton.SetVisible(!isGone && !DataContainer::Instance().GetLastGameSaveId().empty());
    NewGameButton.SetVisible(!isGone);
    PageLinks.SetVisible(!AppSettings::Instance().TermsAddress().empty());
    UnwritableNotice.SetVisible(!isGone && DataFolder::IsUnwritable());
    GoneNotice.SetVisible(isGone);
    if (isGone) GoneNotice.SetText(FolderGoneScreen::Notice());
}

// The slot is current before its id is written again: on a full disk or in a folder that cannot be written, the
// write fails with a message and the career still opens, for reading. A last career whose folder is gone is not
// founded again in its place: the list of careers shows what there is.
void MainMenuScreen::OnContinueClick() {
    if (DataFolder::IsGone()) return;
    DataContainer& data = DataContainer::Instance();
    Logger::Guarded([&] { data.GetDataSaver().SetCurrentGameId(data.GetLastGameSaveId()); });
    if (CareerDamage::IsLastSlotGone()) {
        ToastWithTranslation("main_menu_last_career_gone");
        return LoadScreen("MainMenu/LoadGamesScreen");
    }
    Logger::Guarded([&] { data.SetGameSaveId(data.GetLastGameSaveId()); });
    Manager().DisplayScene(Scenes::LOADING);
}

void MainMenuScreen::OnNewGameClick() {
    if (DataFolder::IsGone()) return;
    if (!GetGameSettings().HasAcceptedTerms) return PrivacyPopup.Show();
    DataContainer::Instance().AddNewSave();
    Manager().DisplayScene(Scenes::LOADING);
}

void MainMenuScreen::OnLoadGameClick() {
    LoadScreen("MainMenu/LoadGamesScreen");
}

void MainMenuScreen::OnTermsClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().TermsAddress());
}

void MainMenuScreen::OnPrivacyPolicyClick() {
    OsTaskHelper::OpenLink(AppSettings::Instance().PrivacyAddress());
}

void MainMenuScreen::OnTermsSwitched() {
    if (PrivacyToggle.IsOn()) WithdrawRefusals();
}

void MainMenuScreen::OnValidateTermsClick() {
    const auto pass = consent.TryEnter();
    if (!pass) co_return;
    if (!PrivacyToggle.IsOn()) co_return Refuse("new_game_accept_terms_error");

    GameSettings settings = GetGameSettings();
    settings.HasAcceptedTerms = true;
    co_await SaveGameSettings(settings);
    OnNewGameClick();
}

}  // namespace torvek

#include "moc_MainMenuScreen.cpp"
