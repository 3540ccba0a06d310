#include "ui/kit/GameWindow.h"

#include <QIcon>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <stdexcept>
#include <utility>

#include "ui/kit/overlays/Toast.h"
#include "ui/kit/theme/Theme.h"

namespace torvek {

GameWindow::GameWindow(ScreenManager::SceneStarter startScene)
    : toast(std::make_unique<Toast>()), engine(std::make_unique<QQmlApplicationEngine>()) {
    engine->addImportPath("qrc:/");
    engine->setInitialProperties({{"toast", QVariant::fromValue(&toast->Message)}});
    engine->load(QUrl("qrc:/Torvek/kit/MainWindow.qml"));
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    if (!window) throw std::runtime_error("The window cannot be made");

    window->setIcon(QIcon(Theme::Instance().sprite("gfx/app_icon").toLocalFile()));
    window->installEventFilter(this);
    screens =
        std::make_unique<ScreenManager>(*window->findChild<QQuickItem*>("ScreensContainer"), std::move(startScene));
}

GameWindow::~GameWindow() = default;

bool GameWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    if (press.key() != Qt::Key_Escape && press.key() != Qt::Key_Back) return false;
    if (!press.isAutoRepeat()) screens->OnBackKey();
    return true;
}

}  // namespace torvek
