#include "ui/shell/folder_gone/FolderGoneScreen.h"

#include "platform/CareerLoan.h"
#include "platform/DataFolder.h"
#include "platform/Printable.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(FolderGoneScreen, "FolderGoneScreen");

std::string FolderGoneScreen::WhereTheCareersWere() {
    return Printable(DataFolder::Get().native());
}

void FolderGoneScreen::OnNavigateTo(INavigationArgs, bool) {
    Text.SetText(GetString("folder_gone_text", WhereTheCareersWere()));
}

// A day that was being finished when the folder went has its worker still: the main menu starts the engine afresh, so
// it waits until the career is back.
void FolderGoneScreen::OnMainMenuClick() {
    co_await CareerAtHome();
    Manager().DisplayScene(Scenes::MAIN_MENU);
}

}  // namespace torvek

#include "moc_FolderGoneScreen.cpp"
