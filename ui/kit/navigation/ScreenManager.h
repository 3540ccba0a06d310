#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/navigation/NavigationArgs.h"

class QQuickItem;

namespace torvek {

class AbstractScreen;

// The stack of screens of the current scene. The stack changes at once; the templates follow when the outermost
// navigation is over, so a screen may push, finish or replace itself at any moment, even while it is being entered.
class ScreenManager {
public:
    // Runs the start-up of the scene of that name, which pushes its first screen.
    using SceneStarter = std::function<void(std::string_view name)>;

    ScreenManager(QQuickItem& screensContainer, SceneStarter startScene);
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // "Screen" is appended to a name that lacks it. Throws, changing nothing, when there is no such screen.
    void LoadScreen(std::string name, bool animate, INavigationArgs args = {});

    // Makes that screen the only one.
    void ReplaceAll(std::string name);

    // Pops the top screen.
    void GoBack(bool shouldEnablePreviousScreen, INavigationArgs resultArgs = {});

    // Takes that screen off the stack, if it is still there. Only the top one hands control back.
    void Remove(AbstractScreen& screen, bool shouldEnablePreviousScreen, INavigationArgs resultArgs = {});

    bool CanGoBack() const { return stack.size() > 1; }

    // Closes the top overlay, or else asks the top screen.
    void OnBackKey();

    // Drops every screen and starts another scene.
    void DisplayScene(std::string_view name);

    AbstractScreen* CurrentScreen() const;
    std::string CurrentScreenName() const;
    QQuickItem* CurrentTemplate() const;

    // The names of all screens that the program has.
    static std::vector<std::string> ScreenNames();

private:
    struct Entry {
        std::string name;
        AbstractScreen* screen;
        bool isAnimated;
        QQuickItem* item = nullptr;
    };

    void Navigate(const std::function<void()>& change);
    void Retire(const Entry& entry);
    void ShowTemplates();
    QQuickItem* CreateTemplate(const Entry& entry);

    QQuickItem& ScreensContainer;
    SceneStarter startScene;
    std::vector<Entry> stack;
    std::vector<std::function<void()>> afterNavigation;
    int navigationDepth = 0;
};

}  // namespace torvek
