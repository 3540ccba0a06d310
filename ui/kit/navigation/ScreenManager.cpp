/*
 * Keeps the stack of screens and builds, shows and retires their templates. Pushes, removals and
 * scene changes run inside Navigate, which may nest: a screen can navigate while it is being
 * entered. Hand-backs to uncovered screens are queued until the outermost change is done, and only
 * then are templates brought in line with the stack. Screens register by name before main(), and
 * their templates are found by class name.
 */
#include "ui/kit/navigation/ScreenManager.h"

#include <QDirIterator>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/services/ToastService.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"

namespace torvek {
namespace {

constexpr int FADE_IN_MS = 333;

// Filled before main() and only read afterwards.
std::map<std::string, ScreenType, std::less<>>& ScreenTypes() {
    // Built on first call, because registrations run during static initialisation, when the order
    // between source files is not fixed.
    static std::map<std::string, ScreenType, std::less<>> types;
    return types;
}

// Compiled on first use and kept with the engine.
QQmlComponent& TemplateOf(const ScreenType& type, QQmlEngine& engine) {
    const QString name = QString::fromUtf8(type.className);
    // The component's object name is the cache key, and the engine is its parent.
    if (auto* known = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly)) return *known;

    QDirIterator files(":/Torvek", {name + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext()) throw std::runtime_error("No template for " + name.toStdString());
    auto* component = new QQmlComponent(&engine, QUrl("qrc" + files.next()), &engine);
    component->setObjectName(name);
    return *component;
}

void FadeIn(QQuickItem& item) {
    auto* fade = new QPropertyAnimation(&item, "opacity", &item);
    // Set before the animation starts, so the item is not drawn opaque first.
    item.setOpacity(0);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(FADE_IN_MS);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

// Logs an exception instead of passing it on, so a failing step does not stop the steps after it
// or upset Navigate's depth count.
void RunLogged(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Logger::LogException(std::current_exception());
    }
}

}  // namespace

bool RegisterScreen(std::string_view name, ScreenType type) {
    // A name already taken keeps its first type, and the result is false.
    return ScreenTypes().emplace(name, type).second;
}

ScreenManager::ScreenManager(QQuickItem& screensContainer, SceneStarter startScene)
    : ScreensContainer(screensContainer), startScene(std::move(startScene)) {}

ScreenManager::~ScreenManager() {
    // The stack is emptied first, so a screen's OnRemoved finds no current screen.
    for (const Entry& entry : std::exchange(stack, {})) Retire(entry);
    // Runs the deletions that Retire has posted now, without waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenManager::LoadScreen(std::string name, bool animate, INavigationArgs args) {
    // "Clubhouse/UniversitiesList" becomes "Clubhouse/UniversitiesListScreen";
    // "Clubhouse/DraftScreen" stays as it is.
    if (name.find("Screen") == std::string::npos) name += "Screen";
    const auto type = ScreenTypes().find(name);
    // Thrown outside Navigate, so it reaches the caller and the stack is untouched.
    if (type == ScreenTypes().end()) throw std::runtime_error("No screen is named " + name);

    Navigate([&] {
        AbstractScreen* screen = type->second.create();
        // Keeps the QML engine from deleting the screen; Retire does that.
        QQmlEngine::setObjectOwnership(screen, QQmlEngine::CppOwnership);
        screen->manager = this;
        // On the stack before it is entered, so OnNavigateTo can already navigate or remove its
        // own screen.
        stack.push_back({name, screen, animate});
        screen->OnNavigateTo(std::move(args), false);
        AbstractScreen::SendEvent(screen->GetScreenNameForAnalytics());
    });
}

void ScreenManager::ReplaceAll(std::string name) {
    // A copy, since the push and each removal change the stack. An unknown name throws before
    // anything is removed.
    const std::vector<Entry> replaced = stack;
    LoadScreen(std::move(name), true);
    for (const Entry& entry : replaced) Remove(*entry.screen, false);
}

void ScreenManager::GoBack(bool shouldEnablePreviousScreen, INavigationArgs resultArgs) {
    if (AbstractScreen* top = CurrentScreen()) Remove(*top, shouldEnablePreviousScreen, std::move(resultArgs));
}

void ScreenManager::Remove(AbstractScreen& screen, bool shouldEnablePreviousScreen, INavigationArgs resultArgs) {
    const auto found = std::ranges::find(stack, &screen, &Entry::screen);
    // Removing a screen that has already left does nothing.
    if (found == stack.end()) return;

    Navigate([&] {
        // Worked out before the erase, after which another screen is on top. Only a removed top
        // screen hands back control.
        const bool handsBack = shouldEnablePreviousScreen && &screen == CurrentScreen();
        const Entry entry = *found;
        stack.erase(found);
        Retire(entry);
        if (!handsBack || stack.empty()) return;
        afterNavigation.push_back([this, previous = CurrentScreen(), resultArgs] {
            // An earlier step may have pushed or removed screens; then this one is no longer on
            // top and is not told.
            if (previous == CurrentScreen()) previous->OnNavigateTo(resultArgs, true);
        });
    });
}

void ScreenManager::OnBackKey() {
    AbstractScreen* screen = CurrentScreen();
    if (!screen) return;
    RunLogged([&] {
        Overlay* overlay = Overlay::TopOf(*screen);
        overlay ? overlay->Dismiss() : screen->OnBackKey();
    });
}

void ScreenManager::DisplayScene(std::string_view name) {
    Navigate([&] {
        for (const Entry& entry : std::exchange(stack, {})) Retire(entry);
        startScene(name);
    });
}

AbstractScreen* ScreenManager::CurrentScreen() const {
    return stack.empty() ? nullptr : stack.back().screen;
}

std::string ScreenManager::CurrentScreenName() const {
    return stack.empty() ? std::string() : stack.back().name;
}

QQuickItem* ScreenManager::CurrentTemplate() const {
    return stack.empty() ? nullptr : stack.back().item;
}

std::vector<std::string> ScreenManager::ScreenNames() {
    std::vector<std::string> names;
    for (const auto& [name, type] : ScreenTypes()) names.push_back(name);
    return names;
}

// Only the outermost call runs the queued steps. They run at depth 1, so navigation they start is
// nested, and what it queues is picked up by the next round of the loop.
void ScreenManager::Navigate(const std::function<void()>& change) {
    ++navigationDepth;
    RunLogged(change);
    while (navigationDepth == 1 && !afterNavigation.empty()) {
        for (const auto& step : std::exchange(afterNavigation, {})) RunLogged(step);
    }
    // Waiting for depth 0 means that a screen pushed and removed within one navigation never gets
    // a template.
    if (--navigationDepth == 0) RunLogged([this] { ShowTemplates(); });
}

// The screen may be the caller, so it is deleted only once control is back in the event loop; its template goes first.
void ScreenManager::Retire(const Entry& entry) {
    RunLogged([&] { entry.screen->OnRemoved(); });
    // Waiting coroutines must not resume on a screen that is about to be deleted.
    entry.screen->CancelTasks();
    ToastService::Instance().Withdraw(entry.screen);  // its refusals
    if (entry.item) {
        // Hidden at once, since the deletion comes later.
        entry.item->setVisible(false);
        entry.item->deleteLater();
    }
    entry.screen->deleteLater();
}

// The top screen shows, and with it those that it was laid over without animation.
void ScreenManager::ShowTemplates() {
    // Walks from the top down. With A and B animated and C on top not animated, C and B show; B is
    // animated, so A is hidden.
    bool isVisible = true;
    for (int level = static_cast<int>(stack.size()) - 1; level >= 0; --level) {
        Entry& entry = stack[level];
        // True for a template that is new or was hidden, so an animated screen also fades in when
        // it is uncovered again.
        const bool appears = isVisible && (!entry.item || !entry.item->isVisible());
        if (appears && !entry.item) entry.item = CreateTemplate(entry);
        if (appears && entry.isAnimated) FadeIn(*entry.item);
        if (entry.item) {
            entry.item->setZ(level);
            entry.item->setVisible(isVisible);
        }
        isVisible = isVisible && !entry.isAnimated;
    }
}

QQuickItem* ScreenManager::CreateTemplate(const Entry& entry) {
    // Changes to rows are normally published from the event loop; doing it here lets the template
    // start with filled lists.
    for (Rows* rows : entry.screen->findChildren<Rows*>()) rows->Publish();

    QQmlComponent& component = TemplateOf(ScreenTypes().at(entry.name), *qmlEngine(&ScreensContainer));
    // Passed as initial properties, so that bindings can use the screen from their first
    // evaluation.
    auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"screen", QVariant::fromValue(entry.screen)}, {"parent", QVariant::fromValue(&ScreensContainer)}}));
    if (!item) throw std::runtime_error(component.errorString().toStdString());
    return item;
}

}  // namespace torvek
