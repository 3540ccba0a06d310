/*
 * Runs a Game in an offscreen Qt window and works it with made-up mouse and key events. An action
 * passes its name to Reach, which finds the item through SearchLists and FindTappable, scrolls to
 * it and checks that a click would hit it; the action then sends its events and ends in Settle.
 * Settle turns the main loop, Qt's events and the animation clock until nothing is pending, so
 * that the next query reads a scene at rest. The Game lives from Start to Quit and Restart
 * replaces it, so no item pointer may be kept across a restart.
 */
#include "tests/support/drive/Driver.h"

#include <QAbstractAnimation>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <map>
#include <ranges>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/services/ToastService.h"
#include "engine/core/services/TranslationService.h"
#include "platform/DataFolder.h"
#include "platform/Entropy.h"
#include "platform/Log.h"
#include "platform/MainLoop.h"
#include "platform/ProcessWide.h"
#include "tests/support/drive/Scene.h"
#include "ui/kit/QtHttpClient.h"
#include "ui/kit/navigation/AbstractScreen.h"
#include "ui/kit/overlays/Overlay.h"
#include "ui/shell/Game.h"

// The font cache of the system is built once a process and never freed: the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer calls this hook by its name and drops a leak when a frame of its allocation
    // stack matches the pattern; other leaks are still reported.
    return "leak:libfontconfig.so\n";
}

namespace torvek::test {
namespace {

void LogWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const bool isFault = type != QtDebugMsg && type != QtInfoMsg;
    Log::Write(isFault ? Log::Kind::Error : Log::Kind::Message, message.toStdString());
}

// Qt allows one application a process, so it outlives every driver.
void StartQt() {
    // A second driver in the same process keeps the application, its environment and its message
    // handler.
    if (QGuiApplication::instance()) return;
    // Qt chooses its platform while the application is constructed, so these must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "torvek-drive";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});  // remarks about the machine
    new QGuiApplication(argc, argv);
    qInstallMessageHandler(LogWarnings);
}

// What deleteLater has marked is freed by a running event loop, and the driver never enters one,
// so those deletions are sent by name.
void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A server's reply comes through Qt's own loop, in real time.
bool WaitForReplies() {
    // True asks Settle for another round, as a reply may bring new work; false lets its loop end.
    if (QtHttpClient::RequestsInFlight() == 0) return false;
    constexpr int MOST_MILLISECONDS = 20;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, MOST_MILLISECONDS);
    return true;
}

// A button's text usually sits in a child item, so this climbs to the nearest tappable item, the
// given one included. Null when there is none.
QQuickItem* TappableAround(QQuickItem* item) {
    while (item && !Scene::IsTappable(*item)) item = item->parentItem();
    return item;
}

// The holder does not count as lying within itself, and a null holder holds nothing.
bool IsWithin(const QQuickItem& item, const QQuickItem* holder) {
    return holder && holder->isAncestorOf(&item);
}

}  // namespace

// Animations have a time of their own, which jumps: a fade is over at once, while the game's clock stands still.
class Driver::Animations : public QAnimationDriver {
public:
    // Once installed, this drives Qt's animations in place of the wall clock: they move on when
    // Advance is called.
    Animations() { install(); }

    qint64 elapsed() const override { return now; }

    void RunOut() { Advance(LONGEST_ANIMATION_MS); }

    // Qt reads elapsed during advance, so the time must be moved first.
    void Advance(qint64 milliseconds) {
        now += milliseconds;
        advance();
    }

private:
    static constexpr qint64 LONGEST_ANIMATION_MS = 5000;

    // Each run counts from zero, and the time is reset before the base class announces the start.
    void start() override {
        now = 0;
        QAnimationDriver::start();
    }

    qint64 now = 0;
};

Driver::Driver(std::filesystem::path dataFolder, std::uint64_t seed) : dataFolder(std::move(dataFolder)), seed(seed) {
    StartQt();
    animations = std::make_unique<Animations>();
    // The parameter hides the member and has been moved from, so the member must be named through
    // this.
    DataFolder::Set(this->dataFolder);
    Entropy::Seed(seed);
    Start();
}

Driver::~Driver() {
    Quit();
}

void Driver::Start() {
    // Set on each start, so that it is in place again after Restart has reset the process, and
    // before the game is made, so that keys missing on the first screen are logged too.
    TranslationService::Instance().ObserveMissingKeys(
        [](std::string_view key) { Log::Write(Log::Kind::Error, "Missing translation: " + std::string(key)); });
    game = std::make_unique<Game>();
    // Qt Quick gives active focus only inside an active window, and typing depends on it.
    game->Window().requestActivate();
    Settle();
}

void Driver::Quit() {
    // Work already queued runs while the game still exists; the second call deals with what its
    // destruction queued.
    MainLoop::Settle();
    game.reset();
    MainLoop::Settle();
}

void Driver::Restart(const std::function<void()>& whileClosed) {
    const auto resetProcess = [this] {
        // Read before the reset and put back after it, so that the game's time goes on from where
        // it stood.
        const auto now = Clock::Now();
        ResetProcess();
        Clock::UseFake(now);
        // From seed 1, a plain restart starts the game with seed 2. With whileClosed, the callback
        // gets 2 and the game 3. RunMonkey takes its dice from the same member.
        Entropy::Seed(++seed);  // the same seed would make the same ids again
        DataFolder::Set(dataFolder);
    };
    Quit();
    resetProcess();
    if (whileClosed) {
        whileClosed();
        // Clears the state that the callback left in the process but keeps the time to which it
        // moved the clock.
        resetProcess();
    }
    Start();
}

// Needs a living game, since Incubate and Draw use its window. The end of an animation can queue
// work and that work can start another animation, hence the rounds.
void Driver::Settle() {
    do {
        MainLoop::Settle();
        ProcessEvents();
        animations->RunOut();
        ProcessEvents();
        // The events just handled may have started new animations, such as the next fade; this
        // ends those too.
        animations->RunOut();
        Incubate();
    } while (!MainLoop::IsIdle() || WaitForReplies());
    Draw();
}

// The rows that a list makes ahead of its view are made between frames, which a window with no display never has.
void Driver::Incubate() {
    // At most 100 slices of 50 ms, about five seconds a call, so that rows which never finish
    // cannot hang the driver here.
    constexpr int SLICE_MS = 50;
    constexpr int MOST_SLICES = 100;
    QQmlIncubationController* incubation = qmlEngine(&game->Window())->incubationController();
    for (int slice = 0; incubation && incubation->incubatingObjectCount() > 0 && slice < MOST_SLICES; ++slice) {
        incubation->incubateFor(SLICE_MS);
        ProcessEvents();
    }
}

// A window renders a frame on UpdateRequest. sendEvent delivers it before returning, so the layout
// is up to date afterwards and the event may live on the stack.
void Driver::Draw() {
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&game->Window(), &frame);
}

ScreenManager& Driver::Screens() const {
    return game->Screens();
}

QQuickItem& Driver::Root() const {
    return *game->Window().contentItem();
}

// Without scrolling, this is whether the item lies in the top overlay or, with none open, in the top screen.
bool Driver::IsUncovered(const QQuickItem& item) const {
    for (const QQuickItem* layer : Root().childItems()) {
        // A visible placeholder goes before screens and overlays: only what lies inside it is
        // uncovered.
        if (layer->objectName() == "PlaceholderAd" && layer->isVisible()) return IsWithin(item, layer);
    }
    AbstractScreen* screen = Screens().CurrentScreen();
    const Overlay* top = screen ? Overlay::TopOf(*screen) : nullptr;
    if (!top) return IsWithin(item, Screens().CurrentTemplate());
    // The nearest ancestor with a fadeTime decides, by whether its view is the top overlay. An
    // item of a lower sheet meets its own holder first and is covered; an item of the screen below
    // meets none.
    for (const QQuickItem* holder = &item; holder; holder = holder->parentItem()) {
        if (holder->property("fadeTime").isValid()) return holder->property("view").value<QObject*>() == top;
    }
    return false;
}

// An objectName wins over a text, and what is uncovered over what is not.
QQuickItem* Driver::FindTappable(const QString& name) {
    QQuickItem* best = nullptr;
    int bestRank = 0;
    for (QQuickItem* item : Scene::VisibleItems(Root())) {
        const bool isNamed = item->objectName() == name;
        QQuickItem* target = isNamed || Scene::TextOf(*item) == name ? TappableAround(item) : nullptr;
        // A text match ranks 1 and an objectName 2, with 2 more when uncovered. So an uncovered
        // text, 3, beats a covered objectName, 2.
        const int rank = target ? 1 + isNamed + 2 * IsUncovered(*target) : 0;
        // Only a higher rank replaces the best, so among equals the first one found stays.
        if (rank > bestRank) std::tie(best, bestRank) = std::pair(target, rank);
    }
    return best;
}

// A list makes only the rows in view, so it is paged through from its top.
bool Driver::SearchLists(const std::function<bool()>& isFound) {
    // Looks before moving anything, so that lists keep their place when the match is already in
    // view.
    if (isFound()) return true;
    // Paging can destroy items, a list inside a row among them; QPointer turns null then, and the
    // loop skips it.
    std::vector<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : Scene::VisibleItems(Root())) {
        // The height is the step of the paging below: with a height of zero it would never reach
        // the end.
        if (item->inherits("QQuickItemView") && IsUncovered(*item) && item->height() > 0) lists.emplace_back(item);
    }
    for (const auto& list : lists) {
        if (!list) continue;
        const QVariant before = list->property("contentY");
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        // Each page is drawn before isFound looks, so that its rows exist. A list 300 high that
        // starts at 0 is seen at 0, 300, 600 and so on until atYEnd.
        for (Draw(); !isFound(); Draw()) {
            if (list->property("atYEnd").toBool()) break;
            list->setProperty("contentY", list->property("contentY").toDouble() + list->height());
        }
        if (isFound()) return true;
        // Nothing found: the list goes back to where the user had left it.
        list->setProperty("contentY", before);
        Draw();
    }
    return false;
}

QQuickItem& Driver::Reach(std::string_view name) {
    const auto refuse = [&](const char* reason) {
        return std::runtime_error('"' + std::string(name) + "\" " + reason + '\n' + Dump());
    };
    QQuickItem* item = nullptr;
    // The item keeps the result of the last look, so a match that is covered is still set after
    // the search has failed, and the checks below can name the real reason.
    SearchLists([&] { return (item = FindTappable(QString::fromUtf8(name))) && IsUncovered(*item); });
    if (!item) throw refuse("is not there to tap");
    if (!item->isEnabled()) throw refuse("is disabled");
    if (Scene::ScrollTo(*item)) Draw();
    // Tests the very point that Click uses, so anything lying over the centre of the item refuses
    // the tap.
    if (Scene::ItemAt(Root(), Scene::CenterOf(*item)) != item) throw refuse("is covered");
    return *item;
}

// Goes through Reach, so asking may leave a list or page scrolled.
bool Driver::CanTap(std::string_view name) {
    try {
        Reach(name);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Driver::IsInput(std::string_view name) {
    return Reach(name).inherits("QQuickTextInput");
}

void Driver::Click(const QQuickItem& item) {
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, Scene::CenterOf(item).toPoint());
}

void Driver::Tap(std::string_view name) {
    Click(Reach(name));
    QTest::mouseMove(&game->Window(), QPoint(1, 1));  // so that nothing stays lit under the pointer
    Settle();
}

// A person's second tap of a double tap comes about a tenth of a second after the first. The test library spaces its
// clicks by more than the time of a double click, so the second one is moved back.
void Driver::ClickSoonAfter(QPoint point, int milliseconds) {
    // The test library has added that interval after the last click. Without it the next press is
    // stamped about `milliseconds` after that click, so this must directly follow one.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, point, milliseconds);
}

void Driver::DoubleTap(std::string_view name) {
    constexpr int BETWEEN_TAPS_MS = 120;
    // Taken once, before the first click, as that click may move or remove the item.
    const QPoint point = Scene::CenterOf(Reach(name)).toPoint();
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, point);
    ClickSoonAfter(point, BETWEEN_TAPS_MS);
    Settle();
}

void Driver::TapsAFrameApart(std::string_view name) {
    constexpr int FRAME_MS = 16;
    const QPoint point = Scene::CenterOf(Reach(name)).toPoint();
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, point);
    // One frame passes for the clock, the events and the animations. Settle would run the
    // animations out, and the second tap would miss the state in between.
    MainLoop::Advance(Clock::Milliseconds(FRAME_MS));
    ProcessEvents();
    animations->Advance(FRAME_MS);
    Draw();
    ClickSoonAfter(point, FRAME_MS);
    Settle();
}

void Driver::QuickTaps(std::string_view first, std::string_view second) {
    constexpr int BETWEEN_TAPS_MS = 150;
    const QPoint firstPoint = Scene::CenterOf(Reach(first)).toPoint();
    // Both places are found before either click, so the second tap lands where its target was,
    // whatever the first one opens.
    const QPoint secondPoint = Scene::CenterOf(Reach(second)).toPoint();
    QTest::mouseClick(&game->Window(), Qt::LeftButton, {}, firstPoint);
    ClickSoonAfter(secondPoint, BETWEEN_TAPS_MS);
    Settle();
}

void Driver::Type(std::string_view name, std::string_view text) {
    QQuickWindow* window = &game->Window();
    Click(Reach(name));
    // Selecting all and deleting empties the input, so the text replaces what it held.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    // Goes by code point, not by UTF-16 unit: an emoji such as U+1F3C0 takes two units but must
    // arrive in one key event.
    for (const char32_t letter : QString::fromUtf8(text).toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString::fromUcs4(&letter, 1), Qt::NoModifier);
    }
    Settle();
}

void Driver::Back() {
    QTest::keyClick(&game->Window(), Qt::Key_Escape);
    Settle();
}

void Driver::Press(std::string_view key) {
    static const std::map<std::string_view, Qt::Key> KEYS{
        {"Return", Qt::Key_Return}, {"Tab", Qt::Key_Tab}, {"Space", Qt::Key_Space}};
    const auto known = KEYS.find(key);
    if (known == KEYS.end()) throw std::runtime_error("Unknown key: " + std::string(key));
    QTest::keyClick(&game->Window(), known->second);
    Settle();
}

void Driver::Wait(int milliseconds) {
    MainLoop::Advance(Clock::Milliseconds(milliseconds));
    Settle();
}

void Driver::Scroll(int pixels) {
    for (QQuickItem* view : Scene::VisibleItems(Root())) {
        if (!view->inherits("QQuickFlickable") || !IsUncovered(*view)) continue;
        const double top = view->property("originY").toDouble();
        // With content 1000 high in a view of 600 the room is 400, so scrolling by 200 from 300
        // stops at 400. Content shorter than the view gives 0, as std::clamp needs its bounds in
        // order.
        const double room = std::max(0.0, view->property("contentHeight").toDouble() - view->height());
        view->setProperty("contentY", std::clamp(view->property("contentY").toDouble() + pixels, top, top + room));
        break;
    }
    Settle();
}

void Driver::Resize(int width, int height) {
    game->Window().resize(width, height);
    Settle();
}

void Driver::Shot(const std::filesystem::path& file) {
    // The format follows the file's suffix, so an unknown suffix throws as well.
    if (!game->Window().grabWindow().save(QString::fromStdString(file))) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const QQuickItem* item : Scene::VisibleItems(Root())) {
        if (const QString text = Scene::TextOf(*item); !text.isEmpty()) texts.push_back(text.toStdString());
    }
    for (const std::string& toast : ToastService::Instance().Waiting()) texts.push_back(toast);
    return texts;
}

bool Driver::Shows(std::string_view text) const {
    // Part of a text is enough and case counts, but each text is searched alone: a phrase split
    // over two items is not found.
    return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

// When the text is found further down, the list stays scrolled to it.
void Driver::Expect(std::string_view text) {
    if (!SearchLists([&] { return Shows(text); })) {
        throw std::runtime_error('"' + std::string(text) + "\" is not shown\n" + Dump());
    }
}

std::string Driver::TextOf(std::string_view objectName) const {
    for (QQuickItem* named : Scene::VisibleItems(Root())) {
        if (named->objectName() != QString::fromUtf8(objectName)) continue;
        QStringList texts;
        for (const QQuickItem* item : Scene::VisibleItems(*named)) texts.append(Scene::TextOf(*item));
        // Empty texts would leave double blanks: "12", "" and "PTS" give "12 PTS".
        texts.removeAll("");
        return texts.join(' ').toStdString();
    }
    throw std::runtime_error('"' + std::string(objectName) + "\" is not there\n" + Dump());
}

Driver::Box Driver::BoxOf(std::string_view objectName) const {
    for (QQuickItem* named : Scene::VisibleItems(Root())) {
        if (named->objectName() != QString::fromUtf8(objectName)) continue;
        // The item's own rectangle starts at 0,0; mapping it applies the positions and scales of
        // its ancestors.
        const QRectF box = named->mapRectToScene(QRectF(0, 0, named->width(), named->height()));
        return {box.x(), box.y(), box.width(), box.height()};
    }
    throw std::runtime_error('"' + std::string(objectName) + "\" is not there\n" + Dump());
}

std::string Driver::PropertyOf(std::string_view objectName, const char* property) const {
    for (QQuickItem* named : Scene::VisibleItems(Root())) {
        if (named->objectName() == QString::fromUtf8(objectName))
            return named->property(property).toString().toStdString();
    }
    throw std::runtime_error('"' + std::string(objectName) + "\" is not there\n" + Dump());
}

std::vector<std::string> Driver::CutTexts() const {
    std::vector<std::string> cut;
    for (const QQuickItem* item : Scene::VisibleItems(Root())) {
        // Items without a truncated property give an invalid value, which counts as false.
        if (item->property("truncated").toBool()) cut.push_back(Scene::TextOf(*item).toStdString());
    }
    return cut;
}

std::string Driver::Screen() const {
    return Screens().CurrentScreenName();
}

// Identities rather than names, so that a screen pushed over one of its kind, or a sheet replaced by another, counts.
std::string Driver::Place() const {
    const AbstractScreen* screen = Screens().CurrentScreen();
    const Overlay* top = screen ? Overlay::TopOf(*screen) : nullptr;
    std::ostringstream place;
    // The addresses differ from run to run, so the result serves only for comparing two moments of
    // one run.
    place << Screen() << ' ' << screen << ' ' << (top ? top->metaObject()->className() : "") << ' ' << top;
    return place.str();
}

std::vector<std::string> Driver::TappableNames() const {
    std::vector<std::string> names;
    for (const QQuickItem* item : Scene::VisibleItems(Root())) {
        if (!Scene::IsTappable(*item) || !item->isEnabled() || !IsUncovered(*item)) continue;
        const QString name = item->objectName();
        // An item with an objectName is listed by that alone, its text otherwise.
        names.push_back((name.isEmpty() ? item->property("text").toString() : name).toStdString());
    }
    return names;
}

std::string Driver::Dump() const {
    const auto line = [](std::string label, const std::vector<std::string>& items) {
        for (const std::string& item : items) label += " [" + item + ']';
        return label + '\n';
    };
    // Gives lines such as "texts: [Play] [Back]". It uses const queries only, so a failure report
    // shows the scene without moving it.
    return "screen: " + Screen() + '\n' + line("texts:", Texts()) + line("tappable:", TappableNames());
}

}  // namespace torvek::test
