#include "ui/shell/loading/LoadingScreen.h"

#include "engine/basketball/season/BasketballDataContainer.h"
#include "engine/career/CareerDamage.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/IDataSaver.h"
#include "engine/core/util/ListExtensions.h"
#include "platform/CareerLoan.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {
namespace {

// A career that cannot be read must not replace its last good backup.
void BackUpCareer() {
    try {
        DataContainer& data = DataContainer::Instance();
        if (!CareerDamage::FindInSlot().empty()) return;
        if (!data.GetPlayer() || !BasketballDataContainer::Instance().GetSeason()) return;
        // What the player played on without stays in the backup until the slot holds it again.
        if (!CareerDamage::FindLostOf(data.GetDataSaver()).empty())
            return Logger::Log("The backup keeps files that the career lacks");
        data.GetDataSaver().CopySaveFolder();
        CareerDamage::ForgetGivenUp();
        Logger::Log("Backup complete");
    } catch (const std::exception& error) {
        Logger::Log("Cannot backup save");
        Logger::LogException(error);
    }
}

}  // namespace

REGISTER_SCREEN(LoadingScreen, "LoadingScreen");

void LoadingScreen::OnNavigateTo(INavigationArgs, bool) {
    LoadingText.SetText(ListExtensions::Sample(GetStringArray("loading_messages")));
    co_await RunWithCareer(BackUpCareer);
    Manager().DisplayScene(Scenes::GAME);
}

}  // namespace torvek

#include "moc_LoadingScreen.cpp"
