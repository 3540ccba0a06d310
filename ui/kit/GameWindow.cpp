/*
 * Builds the window from QML and filters its events. Each event meets OneTap first; then Escape or
 * Back skips a visible ad, or else goes to the screens.
 */
#include "ui/kit/GameWindow.h"

#include <QIcon>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <stdexcept>
#include <utility>

#include "platform/os/OsServices.h"
#include "ui/kit/OneTap.h"
#include "ui/kit/overlays/PlaceholderAds.h"
#include "ui/kit/overlays/Toast.h"
#include "ui/kit/theme/Theme.h"

namespace torvek {

GameWindow::GameWindow(ScreenManager::SceneStarter startScene)
    : toast(std::make_unique<Toast>()),
      ads(std::make_shared<Guarded<PlaceholderAds>>()),
      engine(std::make_unique<QQmlApplicationEngine>()) {
    OsServices::Instance().ads = ads;
    OneTap::Reset();

    engine->addImportPath("qrc:/");
    // Has to come before load, which creates the root object with these properties.
    engine->setInitialProperties(
        {{"toast", QVariant::fromValue(&toast->Message)}, {"ads", QVariant::fromValue<QObject*>(ads.get())}});
    engine->load(QUrl("qrc:/Torvek/kit/MainWindow.qml"));
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    // A failed load does not throw; it leaves no root object, so the pointer is null.
    if (!window) throw std::runtime_error("The window cannot be made");

    window->setIcon(QIcon(Theme::Instance().sprite("gfx/app_icon").toLocalFile()));
    window->installEventFilter(this);
    screens =
        std::make_unique<ScreenManager>(*window->findChild<QQuickItem*>("ScreensContainer"), std::move(startScene));
}

// Defined here, where the types that the header only forward-declares are complete.
GameWindow::~GameWindow() = default;

bool GameWindow::eventFilter(QObject*, QEvent* event) {
    if (!OneTap::Admit(*event)) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    if (press.key() != Qt::Key_Escape && press.key() != Qt::Key_Back) return false;
    // A held key repeats; the repeats are swallowed, so one press goes back one step.
    if (!press.isAutoRepeat()) ads->IsVisible() ? ads->Skip() : screens->OnBackKey();
    return true;
}

}  // namespace torvek
