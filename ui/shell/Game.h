#pragma once

#include "ui/kit/GameWindow.h"

namespace torvek {

// The whole game in its window, starting at the main menu. It needs a running QGuiApplication and a main loop.
class Game {
public:
    Game();

    ScreenManager& Screens() const { return window.Screens(); }
    QQuickWindow& Window() const { return window.Window(); }

private:
    GameWindow window;
};

}  // namespace torvek
