#include "ui/shell/Game.h"

#include <QQuickWindow>

#include "engine/core/persistence/DataSaver.h"
#include "engine/core/services/ExceptionHandler.h"
#include "engine/core/services/ToastService.h"
#include "engine/core/services/TranslationService.h"
#include "engine/core/util/ListExtensions.h"
#include "ui/kit/DesktopServices.h"
#include "ui/kit/QtHttpClient.h"

namespace torvek {
namespace {

// One save is many writes, and a live game saves all the time.
void WarnOnce(const char* name) {
    const std::string warning = TranslationService::Instance().GetString(name);
    ToastService& toasts = ToastService::Instance();
    if (!ListExtensions::Contains(toasts.Waiting(), warning)) toasts.Toast(warning);
}

void WarnOfFailedSave() {
    WarnOnce("save_failed");
}

}  // namespace

// Once, in place of every screen: what they would go on to show could not be saved. The main menu and the list of
// careers say so afterwards.
void Game::StopPlayAsFolderGone() {
    if (hasToldOfGoneFolder) return;
    hasToldOfGoneFolder = true;
    Screens().ReplaceAll("FolderGoneScreen");
}

Game::Game(std::string_view firstScene) : window([this](std::string_view scene) { Scenes::Start(scene, Screens()); }) {
    ExceptionHandler::Instance();
    InstallDesktopServices();
    InstallQtHttpClient();
    DataSaver::OnWriteFailed(WarnOfFailedSave);
    DataSaver::OnFolderGone([this] { StopPlayAsFolderGone(); });
    Screens().DisplayScene(firstScene);
    Window().show();
}

Game::~Game() {
    DataSaver::OnFolderGone(nullptr);
}

}  // namespace torvek
