#pragma once

#include <string_view>

#include "ui/kit/GameWindow.h"
#include "ui/shell/scenes/Scenes.h"

namespace torvek {

// The whole game in its window, starting at the main menu. It needs a running QGuiApplication and a main loop.
class Game {
public:
    explicit Game(std::string_view firstScene = Scenes::MAIN_MENU);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ScreenManager& Screens() const { return window.Screens(); }
    QQuickWindow& Window() const { return window.Window(); }

private:
    void StopPlayAsFolderGone();

    GameWindow window;
    bool hasToldOfGoneFolder = false;
};

}  // namespace torvek
