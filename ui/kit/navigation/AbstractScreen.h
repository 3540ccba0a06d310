#pragma once

#include <string>
#include <string_view>

#include "engine/core/model/GameSettings.h"
#include "ui/kit/QuorvelComponent.h"
#include "ui/kit/navigation/NavigationArgs.h"

namespace torvek {

class ScreenManager;
class SportsPlayer;
class SportsTeam;

// Base of every screen. A screen holds all of its logic; its template, the QML file of the same name, only lays out
// and binds. A screen that leaves the stack lives until its handler has returned, but does not resume from a wait.
class AbstractScreen : public QuorvelComponent {
    Q_OBJECT
    Q_PROPERTY(bool isLeaving READ IsLeaving NOTIFY isLeavingChanged)

public:
    // Called after the push, and again (`fromBack`) whenever the screen above hands back control.
    virtual void OnNavigateTo(INavigationArgs args, bool fromBack) = 0;

    // Empty for a screen that is not reported.
    virtual std::string_view GetScreenNameForAnalytics() const = 0;

    Q_INVOKABLE virtual void Finish(bool shouldEnablePreviousScreen = true);

    // The back key and the back arrow, once no overlay is open. By default finishes, unless nothing lies below.
    Q_INVOKABLE virtual void OnBackKey();

    // The screen is leaving the stack, whichever way, or the window is closing.
    virtual void OnRemoved() {}

    Q_INVOKABLE void NavigateToScreen(const QString& screenName);
    void LoadScreen(std::string name, INavigationArgs args = {});
    void ReplaceWith(std::string name, INavigationArgs args = {});  // the screen below is not told
    void GoBack(bool shouldEnablePreviousScreen, INavigationArgs resultArgs = {});

    void FinishSoon(int milliseconds = 16);  // unless the user has left by then; it takes no tap meanwhile
    bool IsLeaving() const { return isLeaving; }
    void SeePlayerDetails(const SportsTeam* team, const SportsPlayer* player);
    void DisplayKelvarArticle(const std::string& articleId);

    // A fresh copy each time: change it and save it back.
    static GameSettings GetGameSettings();
    static Task<> SaveGameSettings(const GameSettings& settings);

    ScreenManager& Manager() const { return *manager; }

signals:
    void isLeavingChanged();

private:
    friend ScreenManager;
    using TaskOwner::CancelTasks;

    ScreenManager* manager = nullptr;
    bool isLeaving = false;
};

struct ScreenType {
    std::string_view className;
    AbstractScreen* (*create)();
};

bool RegisterScreen(std::string_view name, ScreenType type);

}  // namespace torvek

// In a screen's source: the name under which it is pushed, such as "Clubhouse/DraftScreen".
#define REGISTER_SCREEN(Class, name)   \
    const bool is##Class##Registered = \
        RegisterScreen(name, {#Class, []() -> AbstractScreen* { return new Guarded<Class>; }})
