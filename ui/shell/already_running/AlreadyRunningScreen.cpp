/*
 * Explains why this copy cannot use its data folder and lets the player quit. The reason is stored
 * process-wide by a static method, so it can be set before an instance of the screen exists.
 */
#include "ui/shell/already_running/AlreadyRunningScreen.h"

#include <QGuiApplication>

#include "platform/DataFolderLock.h"
#include "platform/ProcessWide.h"

namespace torvek {
namespace {

struct Refusal {
    std::string text;
};

}  // namespace

REGISTER_SCREEN(AlreadyRunningScreen, "AlreadyRunningScreen");

void AlreadyRunningScreen::SetRefusal(std::string refusal) {
    ProcessWide<Refusal>().text = std::move(refusal);
}

void AlreadyRunningScreen::OnNavigateTo(INavigationArgs, bool) {
    const std::string& refusal = ProcessWide<Refusal>().text;
    if (refusal.empty() || refusal == DataFolderLock::BUSY) {
        Title.SetText(GetString("already_running_title"));
        Text.SetText(GetString("already_running_text"));
    } else {
        Title.SetText(GetString("folder_refused_title"));
        // Any other reason is quoted inside the translated text.
        Text.SetText(GetString("folder_refused_text", refusal));
    }
}

void AlreadyRunningScreen::OnCloseClick() {
    // Only asks the event loop to end; control returns here first.
    QGuiApplication::quit();
}

}  // namespace torvek

#include "moc_AlreadyRunningScreen.cpp"
