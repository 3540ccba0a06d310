#include "ui/shell/damaged_career/DamagedCareerScreen.h"

#include <algorithm>

#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(DamagedCareerScreen, "DamagedCareerScreen");

void DamagedCareerScreen::OnNavigateTo(INavigationArgs, bool) {
    const bool isPlayable = std::ranges::none_of(CareerDamage::FindInSlot(), CareerDamage::IsVital);
    Explanation.SetText(GetString(isPlayable ? "damaged_partly" : "damaged_badly"));
    PlayOnButton.SetVisible(isPlayable);
}

void DamagedCareerScreen::OnRestoreClick() {
    try {
        DataContainer::Instance().GetDataSaver().RestoreSaveFolder();
    } catch (const std::exception&) {
        return ToastWithTranslation("damaged_no_backup");
    }
    LeaveFor(Scenes::LOADING);  // which makes a new backup, as restoring has used the old one up
}

void DamagedCareerScreen::OnPlayOnClick() {
    DataContainer::Instance().GetDataSaver().SetDamagedKeysAside(true);
    LeaveFor(Scenes::GAME);
}

void DamagedCareerScreen::OnBackKey() {
    LeaveFor(Scenes::MAIN_MENU);
}

void DamagedCareerScreen::LeaveFor(std::string_view scene) {
    DataContainer::Instance().RestartGame();
    Manager().DisplayScene(scene);
}

}  // namespace torvek

#include "moc_DamagedCareerScreen.cpp"
