#include "ui/shell/folder_gone/FolderGoneScreen.h"

#include <array>
#include <filesystem>

#include "platform/CareerLoan.h"
#include "platform/DataFolder.h"
#include "platform/Printable.h"
#include "ui/kit/navigation/ScreenManager.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

REGISTER_SCREEN(FolderGoneScreen, "FolderGoneScreen");

namespace {

// The title, the text of this screen and the notice, for each folder that can go.
struct GoneTexts {
    const char* title;
    const char* text;
    const char* notice;
};
constexpr std::array<GoneTexts, 3> TEXTS{{
    {"folder_gone_title", "folder_gone_text", "main_menu_folder_gone"},
    {"folder_gone_careers_title", "folder_gone_careers_text", "main_menu_careers_folder_gone"},
    {"folder_gone_career_title", "folder_gone_career_text", "main_menu_career_folder_gone"},
}};

const GoneTexts& TextsOfGone() {
    return TEXTS.at(static_cast<std::size_t>(FolderGoneScreen::WhichHasGone()));
}

}  // namespace

// The store names the folder that it found missing, the data folder or one below it: its folder of careers, or a
// career's own one level further down.
FolderGoneScreen::Gone FolderGoneScreen::WhichHasGone() {
    const auto plain = [](const std::filesystem::path& folder) {
        std::filesystem::path normal = folder.lexically_normal();
        return normal.has_filename() ? normal : normal.parent_path();
    };
    const std::filesystem::path gone = plain(DataFolder::GoneFolder());
    const std::filesystem::path data = plain(DataFolder::Get());
    if (gone == data) return Gone::DataFolder;
    if (gone.parent_path() == data) return Gone::Careers;
    return Gone::Career;
}

std::string FolderGoneScreen::WhereTheCareersWere() {
    return Printable(DataFolder::GoneFolder().native());
}

std::string FolderGoneScreen::Notice() {
    return GetString(TextsOfGone().notice, WhereTheCareersWere());
}

void FolderGoneScreen::OnNavigateTo(INavigationArgs, bool) {
    Title.SetText(GetString(TextsOfGone().title));
    Text.SetText(GetString(TextsOfGone().text, WhereTheCareersWere()));
}

// A day that was being finished when the folder went has its worker still: the main menu starts the engine afresh, so
// it waits until the career is back.
void FolderGoneScreen::OnMainMenuClick() {
    co_await CareerAtHome();
    Manager().DisplayScene(Scenes::MAIN_MENU);
}

}  // namespace torvek

#include "moc_FolderGoneScreen.cpp"
