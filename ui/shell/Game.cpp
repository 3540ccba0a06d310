#include "ui/shell/Game.h"

#include <QQuickWindow>

#include "engine/core/services/ExceptionHandler.h"
#include "ui/kit/DesktopServices.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

Game::Game() : window([this](std::string_view scene) { Scenes::Start(scene, Screens()); }) {
    ExceptionHandler::Instance();
    InstallDesktopServices();
    Screens().DisplayScene(Scenes::MAIN_MENU);
    Window().show();
}

}  // namespace torvek
