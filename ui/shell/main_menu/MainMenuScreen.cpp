#include "ui/shell/main_menu/MainMenuScreen.h"

#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/services/OsHelpers.h"
#include "platform/AppSettings.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(MainMenuScreen, "MainMenu/MainMenuScreen");

void MainMenuScreen::OnNavigateTo(INavigationArgs, bool) {
    ContinueButton.SetVisible(!DataContainer::Instance().GetLastGameSaveId().empty());
    PageLinks.SetVisible(!AppSettings::Instance().TermsAddress().empty());
    UnwritableNotice.SetVisible(DataFolder::IsUnwritable());
}

// The slot is current before its id is written again: on a full disk or in a folder that cannot be written, the
// write fails with a message and the career still opens, for reading. A last career whose folder is gone is not
// founded again in its place: the list of careers shows what there is.
void MainMenuScreen::OnContinueClick() {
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
