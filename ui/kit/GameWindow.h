#pragma once

#include <QObject>
#include <memory>

#include "ui/kit/navigation/ScreenManager.h"

class QQmlApplicationEngine;
class QQuickWindow;

namespace torvek {

class PlaceholderAds;
class Toast;

// The application's one window: the screen stack, the ad and the toast above it, and the back key.
class GameWindow : public QObject {
public:
    explicit GameWindow(ScreenManager::SceneStarter startScene);
    ~GameWindow() override;

    ScreenManager& Screens() const { return *screens; }
    QQuickWindow& Window() const { return *window; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<Toast> toast;
    std::shared_ptr<PlaceholderAds> ads;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    std::unique_ptr<ScreenManager> screens;
};

}  // namespace torvek
