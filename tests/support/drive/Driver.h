#pragma once

#include <QPoint>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;
class QString;

namespace torvek {
class Game;
class ScreenManager;
}  // namespace torvek

namespace torvek::test {

// The real game with no display, worked by real mouse and key events, on the fake clock. Each action returns once the
// game has settled and its animations are over, and throws when a user could not have done it. A QML warning or a
// missing translation is logged as an error.
class Driver {
public:
    explicit Driver(std::filesystem::path dataFolder, std::uint64_t seed = 1);
    ~Driver();

    // Quits and starts again on the same files. `whileClosed` runs in between, in a fresh process that knows the
    // folder.
    void Restart(const std::function<void()>& whileClosed = {});

    // Quits, lets the autopilot play on (founding a career if there is none), starts again and taps Continue. The
    // moment is "day N" of a regular season counted from 0, "draft", "playoffs", "end", "offseason", "preseason" or
    // "season N".
    void Autoplay(std::string_view moment);

    // `name` is an objectName or a whole visible text. It is scrolled into view first.
    void Tap(std::string_view name);
    void DoubleTap(std::string_view name);        // the second tap comes before the first has been dealt with
    void TapsAFrameApart(std::string_view name);  // the second tap comes once the first has been drawn
    void QuickTaps(std::string_view first, std::string_view second);  // the same on two places
    void Type(std::string_view name, std::string_view text);
    void Back();
    void Press(std::string_view key);  // "Return", "Tab" or "Space", to whatever has the focus
    void Wait(int milliseconds);
    void Scroll(int pixels);  // the first list or page that nothing covers
    void Resize(int width, int height);
    void Shot(const std::filesystem::path& file);

    // Whether some visible text, or a toast that waits its turn, holds `text`.
    bool Shows(std::string_view text) const;
    void Expect(std::string_view text);  // also looks further down the lists

    bool CanTap(std::string_view name);
    bool IsInput(std::string_view name);
    std::string TextOf(std::string_view objectName) const;
    // Where the visible item of that objectName lies in the window, and one of its properties as text: for a layout
    // that must line things up, or a mark drawn rather than written.
    struct Box {
        double x, y, width, height;
        double Right() const { return x + width; }
    };
    Box BoxOf(std::string_view objectName) const;
    std::string PropertyOf(std::string_view objectName, const char* property) const;
    std::string Screen() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> CutTexts() const;       // visible texts drawn short of their end, elided or lines left out
    std::vector<std::string> TappableNames() const;  // those that nothing covers
    std::string Dump() const;

    // Taps, types, waits and restarts at random. Throws, naming its last actions, once an error has been logged or
    // once it has found a place that it cannot leave. Says how often it acted on each screen.
    std::string RunMonkey(int actions);

    // The monkey never taps that name: for a way that leads where it must not go.
    void Avoid(std::string name) { avoided.insert(std::move(name)); }

    // An error logged with a line that holds `text` does not stop the monkey: for a refusal that the game means and
    // shows.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    bool IsAllowed(std::string_view logged) const;

    // The top screen, how deep it lies and its top overlay: what changes when a tap leads somewhere.
    std::string Place() const;

    // One command a line, as torvek-drive reads them; returns what they print.
    std::string Run(std::string_view script);

    // For what no tap leads to. Call Settle after using it.
    ScreenManager& Screens() const;
    void Settle();

private:
    class Animations;

    void Start();
    void Quit();
    QQuickItem& Root() const;
    QQuickItem* FindTappable(const QString& name);
    QQuickItem& Reach(std::string_view name);
    bool IsUncovered(const QQuickItem& item) const;
    bool SearchLists(const std::function<bool()>& isFound);
    void Click(const QQuickItem& item);
    void ClickSoonAfter(QPoint point, int milliseconds);  // after the last click
    void Draw();
    void Incubate();

    std::filesystem::path dataFolder;
    std::uint64_t seed;
    std::unique_ptr<Animations> animations;
    std::unique_ptr<Game> game;
    std::set<std::string, std::less<>> avoided;
    std::vector<std::string> allowed;
};

}  // namespace torvek::test
